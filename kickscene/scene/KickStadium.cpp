/*
 * Builds the stadium from numbers alone: drawn meshes, solid colliders for ground, frame and net,
 * and triggers that tell where the ball is. Everything hangs from one root left at the origin, so
 * pitch, stands and boundaries use world coordinates, while the goal's parts are offsets from the
 * middle of the goal line. build() fixes the order, because the triggers need the goal object that
 * buildGoal() stores and setGround() needs the grass material that buildPitch() stores. Drawn
 * shapes and colliders are separate, so a changed size often has to be changed in both.
 */
#include "kickscene/scene/KickStadium.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

#include "core/GameConfig.h"
#include "kickscene/scene/KickArt.h"

#include <cmath>

namespace {

constexpr float kLine = 0.12f;    // line width, m
constexpr float kLineY = 0.006f;  // lines lie just above the grass

// The position is relative to the parent: the same numbers mean metres from the goal's centre
// under the door, but world metres under the unmoved root.
eng::Object* child(eng::Object* parent, const std::string& name, const eng::Vec3& pos) {
    eng::Object* o = eng::Object::create(name, parent);
    o->transform().setLocalPosition(pos);
    return o;
}

/** A flat plane in xz with uv in metres divided by repeat. */
std::shared_ptr<eng::Mesh> ground(float x0, float x1, float z0, float z1, float y, float repeat) {
    // Expects x0 < x1 and z0 < z1; swapped limits would turn the face downwards. The uv comes from
    // the position itself, so the pattern stays fixed to the world: with a repeat of 6, x = -120
    // gives u = -20.
    eng::MeshBuilder b;
    eng::Vec3 n(0, 1, 0);
    auto v = [&](float x, float z) { return b.vertex({x, y, z}, n, {x / repeat, z / repeat}); };
    uint32_t a = v(x0, z0), c = v(x1, z0), d = v(x1, z1), e = v(x0, z1);
    b.triangle(a, e, d);
    b.triangle(a, d, c);
    return b.build("ground");
}

/** The pitch markings as one white mesh. */
std::shared_ptr<eng::Mesh> lines(float goalZ) {
    eng::MeshBuilder b;
    eng::Vec3 n(0, 1, 0);
    // Like ground(), this needs its limits in rising order for the face to look up.
    auto rect = [&](float x0, float z0, float x1, float z1) {
        uint32_t a = b.vertex({x0, kLineY, z0}, n), c = b.vertex({x1, kLineY, z0}, n);
        uint32_t d = b.vertex({x1, kLineY, z1}, n), e = b.vertex({x0, kLineY, z1}, n);
        b.triangle(a, e, d);
        b.triangle(a, d, c);
    };
    // A line is centred on the given coordinate, half its width on each side.
    auto hline = [&](float x0, float x1, float z) { rect(x0, z - kLine / 2, x1, z + kLine / 2); };
    auto vline = [&](float x, float z0, float z1) { rect(x - kLine / 2, z0, x + kLine / 2, z1); };
    // Angles are in radians from +z towards +x, so 0 is +z, a quarter turn is +x and a half turn
    // is -z. Each segment is a flat four-cornered piece between the inner and outer radius.
    auto arc = [&](float cx, float cz, float r, float a0, float a1, int seg) {
        for (int i = 0; i < seg; ++i) {
            float t0 = a0 + (a1 - a0) * static_cast<float>(i) / seg,
                  t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / seg;
            eng::Vec3 p0(cx + std::sin(t0) * (r - kLine / 2), kLineY, cz + std::cos(t0) * (r - kLine / 2));
            eng::Vec3 p1(cx + std::sin(t0) * (r + kLine / 2), kLineY, cz + std::cos(t0) * (r + kLine / 2));
            eng::Vec3 p2(cx + std::sin(t1) * (r + kLine / 2), kLineY, cz + std::cos(t1) * (r + kLine / 2));
            eng::Vec3 p3(cx + std::sin(t1) * (r - kLine / 2), kLineY, cz + std::cos(t1) * (r - kLine / 2));
            uint32_t a = b.vertex(p0, n), c = b.vertex(p1, n), d = b.vertex(p2, n), e = b.vertex(p3, n);
            b.triangle(a, c, d);
            b.triangle(a, d, e);
            // The same two triangles again in reverse order, so the arc shows from above whichever
            // way its angles run.
            b.triangle(a, d, c);
            b.triangle(a, e, d);
        }
    };
    // With the goal line at z 50.5 the far line lies at -54.5 and the halfway line at -2.
    const float hw = GameConfig::pitchWidth / 2, far = goalZ - KickStadium::PITCH_LENGTH,
                mid = goalZ - KickStadium::PITCH_LENGTH / 2;
    vline(-hw, far, goalZ);
    vline(hw, far, goalZ);
    hline(-hw, hw, goalZ);
    hline(-hw, hw, far);
    hline(-hw, hw, mid);
    // Both ends share the code below. The exact comparison of floats is sound because end is a
    // plain copy of goalZ or far.
    for (float end : {goalZ, far}) {
        float s = end == goalZ ? -1.0f : 1.0f;  // towards the middle
        // Penalty area 40.32 x 16.5, goal area 18.32 x 5.5, spot at 11 m, arc of 9.15 m.
        hline(-20.16f, 20.16f, end + s * 16.5f);
        // For the near goal s is -1, so the area runs from 34 to 50.5 and the sum would come
        // second; min and max keep the order rect() needs at both ends.
        vline(-20.16f, std::min(end, end + s * 16.5f), std::max(end, end + s * 16.5f));
        vline(20.16f, std::min(end, end + s * 16.5f), std::max(end, end + s * 16.5f));
        hline(-9.16f, 9.16f, end + s * 5.5f);
        vline(-9.16f, std::min(end, end + s * 5.5f), std::max(end, end + s * 5.5f));
        vline(9.16f, std::min(end, end + s * 5.5f), std::max(end, end + s * 5.5f));
        rect(-0.12f, end + s * 11 - 0.12f, 0.12f, end + s * 11 + 0.12f);
        // The area's edge is 16.5 - 11 = 5.5 m from the spot, so the arc crosses it at acos(5.5 /
        // 9.15), about 53 degrees either side of the direction to the middle. That direction is a
        // half turn at the near end and 0 at the far end.
        float a = std::acos(5.5f / 9.15f);  // the arc outside the area
        if (s < 0)
            arc(0, end - 11, 9.15f, 3.1415927f - a, 3.1415927f + a, 16);
        else
            arc(0, end + 11, 9.15f, -a, a, 16);
        // Corner arcs.
        if (s < 0) {
            // A quarter from +x to -z, which points into the pitch from this corner; the other
            // three corners take the quarter that does the same for them.
            arc(-hw, end, 1, 1.5708f, 3.1415927f, 6);
            arc(hw, end, 1, 3.1415927f, 4.712389f, 6);
        } else {
            arc(-hw, end, 1, 0, 1.5708f, 6);
            arc(hw, end, 1, -1.5708f, 0, 6);
        }
    }
    arc(0, mid, 9.15f, 0, 6.2831853f, 48);
    rect(-0.15f, mid - 0.15f, 0.15f, mid + 0.15f);
    return b.build("lines");
}

}  // namespace

KickStadium* KickStadium::build() {
    eng::Object* root = eng::Object::create("Stadium");
    auto* s = root->addComponent<KickStadium>();
    // The goal first: it is the first object tagged "door".
    s->buildGoal();
    // Must run before setGround(), which can only change the look of a grass material that exists.
    s->buildPitch();
    s->buildTriggers();
    s->buildStands();
    // The pitch is already made with look 3; this call also records the number for groundID().
    s->setGround(3);
    return s;
}

void KickStadium::setGround(int id) {
    // The inner remainder can be negative, so 4 is added before the second one: 5 gives 1, 0 gives
    // 4 and -5 gives 3.
    int look = ((id - 1) % 4 + 4) % 4 + 1;
    _groundID = look;
    if (_grass) _grass->texture = KickArt::grass(look);
}

void KickStadium::buildPitch() {
    const float goalZ = GameConfig::doorPos.z, hw = GameConfig::pitchWidth / 2;
    eng::Object* pitch = child(&object(), "pitch", {});
    int groundLayer = eng::Physics::nameToLayer("ground");
    // The collider: a thick box whose top is the ground.
    eng::Object* floor = child(pitch, "ground", {0, -1, 0});
    if (groundLayer >= 0) floor->layer = groundLayer;
    auto* box = floor->addComponent<eng::BoxCollider>();
    // A box 2 m thick centred at y -1 has its top at 0. It reaches 150 m to each side and 200 m
    // each way along z, beyond all the ground that is drawn.
    box->setSize({300, 2, 400});
    box->setMaterial(eng::PhysicMaterial::make(GRASS_FRICTION, GRASS_BOUNCE));
    // The material is kept so that setGround() can swap its texture later without rebuilding the
    // mesh.
    _grass = eng::Material::textured(KickArt::grass(3), true);
    _grass->name = "grass";
    eng::Object* grass = child(pitch, "grass", {});
    grass->addComponent<eng::MeshRenderer>(
        ground(-hw - 3, hw + 3, goalZ - PITCH_LENGTH - 3, goalZ + 3, 0, KickArt::GRASS_REPEAT), _grass);
    auto around = eng::Material::textured(KickArt::surround(), true);
    eng::Object* apron = child(pitch, "surround", {});
    apron->addComponent<eng::MeshRenderer>(ground(-120, 120, goalZ - PITCH_LENGTH - 60, goalZ + 60, -0.01f, 6), around);
    eng::Object* marks = child(pitch, "lines", {});
    marks->addComponent<eng::MeshRenderer>(lines(goalZ), eng::Material::lit(eng::Color(0.96f, 0.97f, 0.95f)));
}

void KickStadium::buildGoal() {
    const eng::Vec3 g = GameConfig::doorPos;
    const float hw = GameConfig::doorWidth / 2, h = GameConfig::doorHeight;
    eng::Object* door = eng::Object::create("door", &object());
    door->tag = "door";
    door->transform().setPosition(g);
    _door = door;
    auto white = eng::Material::lit(eng::Color(0.97f, 0.97f, 0.97f));
    auto frameMat = eng::PhysicMaterial::make(0.3f, FRAME_BOUNCE);
    // Posts reach the top of the crossbar: 3 + 2 · 0.06 = 3.12 m. The bar's centre is at 3.06,
    // which leaves its underside at exactly the goal's height.
    const float postH = h + 2 * POST_RADIUS;
    auto postMesh = eng::Mesh::cylinder(POST_RADIUS, postH, 16);
    // Posts: the marker tagged for the keeper, the frame piece tagged "door" for the ball.
    for (float s : {-1.0f, 1.0f}) {
        // The marker stays at ground level on the post's axis, while the visible and solid piece
        // is its child, raised by half its length because the cylinder is centred on its origin.
        eng::Object* marker = child(door, s < 0 ? "leftPost" : "rightPost", {s * hw, 0, 0});
        marker->tag = s < 0 ? "leftPost" : "rightPost";
        eng::Object* post = child(marker, "frame", {0, postH / 2, 0});
        post->tag = "door";
        post->addComponent<eng::MeshRenderer>(postMesh, white);
        auto* c = post->addComponent<eng::CapsuleCollider>();
        c->setRadius(POST_RADIUS);
        c->setHeight(postH);
        c->setMaterial(frameMat);
    }
    eng::Object* bar = child(door, "crossbar", {0, h + POST_RADIUS, 0});
    bar->tag = "door";
    // The cylinder stands along y; a quarter turn about z lays it across the goal, and the
    // collider on the same object turns with it.
    bar->transform().setLocalRotation(eng::Quat::euler(0, 0, 90));
    bar->addComponent<eng::MeshRenderer>(eng::Mesh::cylinder(POST_RADIUS, 2 * hw + 2 * POST_RADIUS, 16), white);
    auto* bc = bar->addComponent<eng::CapsuleCollider>();
    bc->setRadius(POST_RADIUS);
    bc->setHeight(2 * hw + 2 * POST_RADIUS);
    bc->setMaterial(frameMat);
    // The net: sides, roof and a sloping back, just outside the frame.
    const float nx = hw + POST_RADIUS + 0.02f, top = h, dt = NET_TOP_DEPTH, db = NET_BOTTOM_DEPTH;
    // Each side lists front bottom, front top, back top, back bottom. The back leans from 1 m deep
    // at the top to 2 m at the ground, and the front has no faces, so the mouth stays open.
    std::vector<eng::Vec3> v = {
        {-nx, 0, 0}, {-nx, top, 0}, {-nx, top, dt}, {-nx, 0, db},  // left side 0..3
        {nx, 0, 0},  {nx, top, 0},  {nx, top, dt},  {nx, 0, db},   // right side 4..7
    };
    std::vector<uint32_t> idx = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6,  // sides
                                 1, 5, 6, 1, 6, 2,                    // roof
                                 2, 6, 7, 2, 7, 3};                   // back
    eng::Object* net = child(door, "net", {});
    net->tag = "net";
    auto* mc = net->addComponent<eng::MeshCollider>();
    mc->setMesh(v, idx);
    // The larger friction and the smaller bounce win: max(0.8, 0.02) = 0.8 and min(0, 0.7) = 0, so
    // the net holds the ball and returns no speed.
    mc->setMaterial(
        eng::PhysicMaterial::make(NET_FRICTION, NET_BOUNCE, eng::PhysicCombine::Maximum, eng::PhysicCombine::Minimum));
    eng::MeshBuilder nb;
    // The drawn net repeats the corners for each face, because neighbouring faces need their own
    // normals and texture coordinates. The corners must be given in order around the face; w
    // counts repeats from a to b, u from b to c.
    auto face = [&](int a, int b, int c, int d, float u, float w) {
        eng::Vec3 n = eng::Vec3::cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                                       v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)])
                          .normalized();
        uint32_t i0 = nb.vertex(v[static_cast<size_t>(a)], n, {0, 0}),
                 i1 = nb.vertex(v[static_cast<size_t>(b)], n, {0, w});
        uint32_t i2 = nb.vertex(v[static_cast<size_t>(c)], n, {u, w}),
                 i3 = nb.vertex(v[static_cast<size_t>(d)], n, {u, 0});
        nb.triangle(i0, i1, i2);
        nb.triangle(i0, i2, i3);
    };
    // Cords every 0.2 m.
    face(0, 1, 2, 3, 10, 15);
    face(4, 7, 6, 5, 10, 15);
    face(1, 5, 6, 2, 40, 5);
    face(3, 2, 6, 7, 16, 40);
    auto netMat = eng::Material::textured(KickArt::net());
    netMat->blend = eng::BlendMode::Alpha;
    // The net is seen from inside as well as outside, and with no depth written its gaps do not
    // hide what is drawn later.
    netMat->cull = eng::CullMode::Off;
    netMat->depthWrite = false;
    netMat->renderQueue = 3000;
    net->addComponent<eng::MeshRenderer>(nb.build("net"), netMat);
    // Support bars along the net's back edges.
    auto rod = eng::Mesh::cylinder(0.025f, 1, 8);
    // Stretches the 1 m rod between two points: placed at their middle, turned from y to their
    // direction and scaled to their distance. The slanting bar goes from depth 1 at height 3 to
    // depth 2 at the ground, so its scale is √10, about 3.16. The ends must differ, or there is no
    // direction. Supports are only drawn and have no collider.
    auto bar3 = [&](const eng::Vec3& a, const eng::Vec3& b) {
        eng::Object* o = child(door, "support", (a + b) * 0.5f);
        o->transform().setLocalRotation(eng::Quat::fromToRotation({0, 1, 0}, (b - a).normalized()));
        o->transform().setLocalScale({1, (b - a).magnitude(), 1});
        o->addComponent<eng::MeshRenderer>(rod, white);
    };
    // Raised by 3 cm so that a rod of 2.5 cm radius lies on the grass, not in it.
    bar3({-nx, 0.03f, db}, {nx, 0.03f, db});
    bar3({-nx, top, dt}, {nx, top, dt});
    bar3({-nx, top, dt}, {-nx, 0, db});
    bar3({nx, top, dt}, {nx, 0, db});
    bar3({-nx, top, 0}, {-nx, top, dt});
    bar3({nx, top, 0}, {nx, top, dt});
}

void KickStadium::buildTriggers() {
    const eng::Vec3 g = GameConfig::doorPos;
    const float hw = GameConfig::doorWidth / 2, h = GameConfig::doorHeight;
    // Center is relative to the parent and size is the full extent, not half. A null layer, or a
    // name that is not defined, leaves the object's layer as it is.
    auto box = [&](eng::Object* parent, const std::string& name, const std::string& tag, const eng::Vec3& center,
                   const eng::Vec3& size, const char* layer) {
        eng::Object* o = child(parent, name, center);
        o->tag = tag;
        if (layer) {
            int l = eng::Physics::nameToLayer(layer);
            if (l >= 0) o->layer = l;
        }
        auto* c = o->addComponent<eng::BoxCollider>();
        c->setSize(size);
        c->setTrigger(true);
        return o;
    };
    eng::Object* door = _door.get();
    // The goal box runs from z 0.22 to 2.0 behind the line and from y -0.5 to 2.95. A ball of
    // radius 0.11 first touches it when its centre is 0.11 past the line, which is when its back
    // edge reaches the line. Its sides stop at the posts' inner faces, 3.84 m from the middle.
    const float in = hw - POST_RADIUS, bar = h - 0.05f;
    // Inside the goal, beyond the line by a ball's width: the whole ball is over the line.
    // It reaches back to the net so a ball that bounces about inside never leaves and re-enters it
    // (the space behind the sloping net is only reached over a boundary).
    // It also reaches below the grass, so a ball pressed into the ground still counts as inside.
    box(door, "goal", "goal", {0, (bar - 0.5f) / 2, (0.22f + NET_BOTTOM_DEPTH) / 2},
        {2 * in, bar + 0.5f, NET_BOTTOM_DEPTH - 0.22f}, nullptr);
    // Larger than the mouth: 9.2 m wide, 3.6 m high and 0.3 m to each side of the line, so it also
    // takes in balls that pass close to the frame.
    box(door, "doorDangerTrigger", "Untagged", {0, 1.8f, 0}, {2 * (hw + 0.7f), 3.6f, 0.6f}, "doorDangerTrigger");
    // Only the mouth itself, from 0.1 m in front of the line to 0.3 m behind it.
    box(door, "goalZone", "Untagged", {0, bar / 2, 0.1f}, {2 * in, bar, 0.4f}, "goalZone");
    // The edges of play, each 6 m or more thick so a fast ball cannot pass between two steps.
    eng::Object* edges = child(&object(), "boundaries", {});
    const float hwp = GameConfig::pitchWidth / 2, far = g.z - PITCH_LENGTH;
    // The boxes beside the goal start 4.06 m from its middle, just outside the net's sides at
    // 3.98, so a ball in the net does not touch them.
    const float side = hw + POST_RADIUS + 0.1f;
    // Spans x from -40 to -4.06 and starts 0.3 m behind the line; a ball touching it has its
    // centre 0.19 m past the line and is therefore wholly over.
    box(edges, "behindLeft", "boundary", {g.x - (40 + side) / 2, 15, g.z + 0.3f + 4}, {40 - side, 30, 8}, "boundary");
    box(edges, "behindRight", "boundary", {g.x + (40 + side) / 2, 15, g.z + 0.3f + 4}, {40 - side, 30, 8}, "boundary");
    // Fills the gap between the two side boxes from y 3.2 up to 30, above the bar's top at 3.12.
    box(edges, "overBar", "boundary", {g.x, (h + 0.2f + 30) / 2, g.z + 0.3f + 4}, {2 * side, 30 - h - 0.2f, 8},
        "boundary");
    // Closes the space below that, starting 0.2 m behind the foot of the net, so only a ball that
    // has gone around or over the goal gets there.
    box(edges, "behindNet", "boundary", {g.x, (h + 0.2f) / 2, g.z + NET_BOTTOM_DEPTH + 0.2f + 3},
        {2 * side, h + 0.2f, 6}, "boundary");
    // The side boxes run 15 m past both ends of the pitch and overlap the end boxes, which leaves
    // no gap at the corners.
    box(edges, "leftLine", "boundary", {-hwp - 0.3f - 4, 15, g.z - PITCH_LENGTH / 2}, {8, 30, PITCH_LENGTH + 30},
        "boundary");
    box(edges, "rightLine", "boundary", {hwp + 0.3f + 4, 15, g.z - PITCH_LENGTH / 2}, {8, 30, PITCH_LENGTH + 30},
        "boundary");
    box(edges, "farLine", "boundary", {0, 15, far - 0.3f - 4}, {2 * hwp + 30, 30, 8}, "boundary");
}

void KickStadium::buildStands() {
    const float gz = GameConfig::doorPos.z;
    eng::Object* stands = child(&object(), "stands", {});
    auto crowd = eng::Material::textured(KickArt::crowd(), false);
    auto concrete = eng::Material::lit(eng::Color::hex(0x3a3f4a));
    // A sloping tier of seats: a quad from a low front edge to a high back edge.
    auto tier = [&](const std::string& name, eng::Vec3 a0, eng::Vec3 a1, eng::Vec3 b0, eng::Vec3 b1, float u, float w) {
        eng::MeshBuilder mb;
        // Facing the pitch (the side the low edge is on).
        eng::Vec3 n = eng::Vec3::cross(b0 - a0, a1 - a0).normalized();
        uint32_t i0 = mb.vertex(a0, n, {0, 0}), i1 = mb.vertex(a1, n, {u, 0}), i2 = mb.vertex(b1, n, {u, w}),
                 i3 = mb.vertex(b0, n, {0, w});
        mb.triangle(i0, i3, i2);
        mb.triangle(i0, i2, i1);
        eng::Object* o = child(stands, name, {});
        o->addComponent<eng::MeshRenderer>(mb.build(name), crowd);
    };
    // The crowd texture covers 16 x 8 m per repeat.
    tier("behindGoal", {-70, 1.5f, gz + 6.5f}, {70, 1.5f, gz + 6.5f}, {-70, 24, gz + 24}, {70, 24, gz + 24}, 8.75f,
         3.6f);
    // Repeats follow from the size: 119 m / 16 is about 7.4 along the row, and the slope √(22² +
    // 20.5²), about 30 m, / 8 is about 3.8.
    tier("leftSide", {-44, 1.5f, gz - 110}, {-44, 1.5f, gz + 9}, {-66, 22, gz - 110}, {-66, 22, gz + 9}, 7.4f, 3.8f);
    tier("rightSide", {44, 1.5f, gz + 9}, {44, 1.5f, gz - 110}, {66, 22, gz + 9}, {66, 22, gz - 110}, 7.4f, 3.8f);
    // The wall below the front row and the boards around the pitch.
    eng::Object* wall = child(stands, "wall", {0, 0.75f, gz + 6.4f});
    wall->addComponent<eng::MeshRenderer>(eng::Mesh::box({140, 1.5f, 0.3f}), concrete);
    auto boards = eng::Material::textured(KickArt::boards(), true);
    eng::Object* b = child(stands, "boards", {0, 0.45f, gz + 3.8f});
    auto quad = eng::Mesh::quad(60, 0.9f);
    // Eight repeats over 60 m make one 7.5 m long, the same as 12 over the 90 m side boards, so
    // the adverts have one size all round. apply() comes after the change to put the new
    // coordinates into use.
    for (eng::Vec2& uv : quad->uv) uv.x *= 8;
    quad->apply();
    b->addComponent<eng::MeshRenderer>(quad, boards);
    for (float s : {-1.0f, 1.0f}) {
        eng::Object* sb = child(stands, s < 0 ? "boardsLeft" : "boardsRight", {s * 40, 0.45f, gz - 40});
        // The boards are turned a quarter to run along the touchlines, in opposite directions so
        // that both show the same face to the pitch.
        sb->transform().setLocalRotation(eng::Quat::euler(0, s * 90, 0));
        auto q = eng::Mesh::quad(90, 0.9f);
        for (eng::Vec2& uv : q->uv) uv.x *= 12;
        q->apply();
        sb->addComponent<eng::MeshRenderer>(q, boards);
    }
}
