/*
 * Builds the scene's figures from poses and shared meshes. PoseRig::solve places the segments of a
 * pose, segmentMesh gives each its shape, and poseMesh merges them into one coloured mesh that is
 * cached per pose and kit. buildBody joins a flip-book, a ball trigger, a capsule and a rigid body
 * under one root; its pose objects are built later, through the callbacks that addClips stores.
 * buildModel makes a still figure that has its mesh from the start. Meshes and material are shared
 * between figures, so a change to one shows on all that use it.
 */
#include "kickscene/scene/Mannequin.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "ai/PlayerMove.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/ClipLibrary.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/KitLibrary.h"
#include "kickscene/scene/PoseMeshCache.h"
#include "kickscene/scene/ReduceBallVelWhenCollide.h"
#include "kickscene/scene/ShakeBack.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

#include <array>
#include <map>

// Each shape is made on first request and then handed out again. Callers must copy it before
// changing it, as poseMesh does.
std::shared_ptr<eng::Mesh> Mannequin::segmentMesh(Segment s) {
    static std::array<std::shared_ptr<eng::Mesh>, static_cast<size_t>(Segment::Count)> meshes;
    auto& m = meshes[static_cast<size_t>(s)];
    if (m) return m;
    switch (s) {
        case Segment::Head:
            m = eng::Mesh::sphere(PoseRig::HEAD_RADIUS, 16, 12);
            break;
        case Segment::Body: {
            // A chest wider than the waist: a capsule squashed front to back.
            auto c = eng::Mesh::capsule(0.17f, 0.62f, 16, 6);
            for (eng::Vec3& v : c->vertices) {
                // The width factor grows from 0.82 at y = -0.31 to 1.12 at y = 0.31, and is 0.97
                // halfway up. The depth factor is the same all the way.
                float t = (v.y + 0.31f) / 0.62f;  // 0 at the waist, 1 at the shoulders
                v.x *= 0.82f + 0.3f * t;
                v.z *= 0.62f;
            }
            // The uneven scaling bends the surface, so the sphere-like normals of the capsule no
            // longer fit. apply comes last so that it covers both the moved vertices and the new
            // normals.
            c->recalculateNormals();
            c->apply();
            m = c;
            break;
        }
        case Segment::UpArmLeft:
        case Segment::UpArmRight:
            // Limb capsules are longer than their bones, here by 0.08, so that the rounded ends
            // cover the joints instead of leaving gaps.
            m = eng::Mesh::capsule(0.055f, PoseRig::UPPER_ARM + 0.08f, 10, 4);
            break;
        case Segment::DownArmLeft:
        case Segment::DownArmRight:
            m = eng::Mesh::capsule(0.045f, PoseRig::FOREARM + 0.06f, 10, 4);
            break;
        case Segment::UpLegLeft:
        case Segment::UpLegRight:
            m = eng::Mesh::capsule(0.09f, PoseRig::THIGH + 0.1f, 12, 4);
            break;
        case Segment::DownLegLeft:
        case Segment::DownLegRight:
            m = eng::Mesh::capsule(0.06f, PoseRig::SHIN + 0.08f, 10, 4);
            break;
        case Segment::FootLeft:
        case Segment::FootRight:
            m = eng::Mesh::box({0.1f, PoseRig::ANKLE, 0.25f});
            break;
        case Segment::Count:
            break;
    }
    return m;
}

// One instance serves every figure. Kit colours therefore belong in the vertex colours; tinting
// this material would tint everybody.
const std::shared_ptr<eng::Material>& Mannequin::bodyMaterial() {
    static const std::shared_ptr<eng::Material> m = [] {
        auto mat = eng::Material::lit(eng::Color::white());
        mat->name = "body";
        mat->vertexColors = true;
        mat->cull = eng::CullMode::Off;
        return mat;
    }();
    return m;
}

namespace {

/** The colour of a part in a kit (the kit dresser's materials, as vertex colours). */
eng::Color partColor(Segment s, int kit) {
    KitColors k = KitLibrary::colors(kit);
    // A model figure has two colours only: the shorts colour on the feet and the shirt colour on
    // everything else, head included.
    if (kit == KitLibrary::MODEL_KIT) return s == Segment::FootLeft || s == Segment::FootRight ? k.shorts : k.shirt;
    switch (s) {
        case Segment::Head:
        case Segment::DownArmLeft:
        case Segment::DownArmRight:
            return KitLibrary::skin(kit);
        case Segment::Body:
            return k.shirt;
        case Segment::UpArmLeft:
        case Segment::UpArmRight:
            return k.sleeve;
        case Segment::UpLegLeft:
        case Segment::UpLegRight:
            return k.shorts;
        case Segment::DownLegLeft:
        case Segment::DownLegRight:
            return k.socks;
        // Of the placed segments only the feet get here, so boots are dark in every kit but the
        // model's.
        default:
            return eng::Color::hex(0x1a1a1a);
    }
}

}  // namespace

std::shared_ptr<eng::Mesh> Mannequin::poseMesh(const Pose& pose, int kit) {
    static PoseMeshCache cache;
    // The key joins pose and kit because the colours are baked into the vertices: the same pose in
    // two kits needs two meshes.
    const std::string key = PoseMeshCache::poseKey(pose) + std::to_string(kit);
    if (auto shared = cache.find(key)) return shared;
    PoseRig::Places places = PoseRig::solve(pose);
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = "pose";
    static const auto hair = eng::Mesh::sphere(PoseRig::HEAD_RADIUS * 1.04f, 12, 8);
    for (size_t i = 0; i < places.size(); ++i) {
        // The order of the places is the order of the Segment values, which lets the index serve
        // as the segment.
        Segment s = static_cast<Segment>(i);
        // A copy, since colouring the shared segment mesh itself would carry this kit into the
        // others.
        eng::Mesh part = *segmentMesh(s);
        part.colors.assign(part.vertices.size(), partColor(s, kit));
        eng::Mat4 t = eng::Mat4::trs(places[i].pos, places[i].rot, eng::Vec3::one());
        mesh->append(part, t);
        if (s == Segment::Head) {
            eng::Mesh h = *hair;
            h.colors.assign(h.vertices.size(),
                            kit == KitLibrary::MODEL_KIT ? partColor(s, kit) : eng::Color::hex(0x2a1d14));
            // The hair's offset and flattening are applied before the head's own transform, so the
            // hair follows every tilt of the head.
            mesh->append(h, t * eng::Mat4::trs({0, 0.025f, -0.02f}, eng::Quat::identity(), {1, 0.8f, 1}));
        }
    }
    cache.put(key, mesh);
    return mesh;
}

// The segment children carry only a name and a place, and the renderer starts without a mesh. The
// pose is kept on PoseShape, so the mesh can still be made for whichever kit is worn.
eng::Object* Mannequin::buildPose(eng::Object* parent, const Pose& pose, const std::string& name, bool withCloth) {
    eng::Object* o = eng::Object::create(name, parent);
    PoseRig::Places places = PoseRig::solve(pose);
    for (size_t i = 0; i < places.size(); ++i) {
        eng::Object* seg = eng::Object::create(PoseRig::name(static_cast<Segment>(i)), o);
        seg->transform().setLocalPosition(places[i].pos);
        seg->transform().setLocalRotation(places[i].rot);
    }
    o->addComponent<PoseShape>()->pose = pose;
    o->addComponent<eng::MeshRenderer>(nullptr, bodyMaterial());
    if (withCloth) o->addComponent<ClothManager>();
    return o;
}

namespace {

/** The flip-book: one clip object per clip of the library, poses made on first show. */
void addClips(eng::Object* body) {
    auto* ani = body->addComponent<SimpleAni>();
    for (const ClipDef& def : ClipLibrary::all()) {
        eng::Object* clipObj = eng::Object::create(def.name, body);
        // Only clips for which the library knows a hold point get this child.
        if (auto hp = ClipLibrary::holdPoint(def.name)) {
            eng::Object* h = eng::Object::create("holdPoint", clipObj);
            h->transform().setLocalPosition(*hp);
        }
        AniSnap snap;
        snap.name = def.name;
        snap.interval = def.interval;
        std::vector<Pose> frames = ClipLibrary::frames(def);
        // The list gets one empty slot per frame. This must come before the frames are moved into
        // the callback below, which leaves the local vector without them.
        snap.list.resize(frames.size());
        // The callback may be run long after this function, so it holds the clip object weakly and
        // returns null once that is gone.
        eng::Weak<eng::Object> parent(clipObj);
        bool empty = def.empty;
        snap.build = [parent, frames = std::move(frames), empty](int f) -> eng::Object* {
            eng::Object* p = parent.get();
            if (!p) return nullptr;
            std::string n = "f" + std::to_string(f);
            // An empty clip still gets one object per frame, so it plays like the others but shows
            // nothing.
            if (empty) return eng::Object::create(n, p);
            return Mannequin::buildPose(p, frames[static_cast<size_t>(f)], n);
        };
        ani->aniList.push_back(std::move(snap));
    }
}

/** The body's ball trigger with the reference points of its height bands. */
void addTrigger(eng::Object* root, float scale, bool keeper) {
    eng::Object* triggers = eng::Object::create("triggers", root);
    eng::Object* t = eng::Object::create("ballTrigger", triggers);
    int layer = eng::Physics::nameToLayer("ballTrigger");
    // A negative layer means the name is unknown; the trigger then stays on its default layer.
    if (layer >= 0) t->layer = layer;
    auto* box = t->addComponent<eng::BoxCollider>();
    box->setTrigger(true);
    // Sizes are given for a 1.8 m body and scaled with the height. The keeper's 2.6 becomes about
    // 2.74 m, and centring the box at half of that puts its bottom on the ground.
    eng::Vec3 size = keeper ? eng::Vec3(2.0f, 2.6f, 1.2f) : eng::Vec3(1.0f, 2.2f, 1.0f);
    box->setSize(size * scale);
    box->setCenter({0, size.y * 0.5f * scale, 0});
    auto* bt = t->addComponent<BallTrigger>();
    // Places a reference point at a height given for 1.8 m: the keeper's high point, from 1.1,
    // ends up at about 1.16 m.
    auto point = [&](const char* name, float y) {
        eng::Object* o = eng::Object::create(name, t);
        o->transform().setLocalPosition({0, y * scale, 0});
        return o;
    };
    bt->lowPoint = point("lowPoint", 0);
    bt->middlePoint = point("middlePoint", Mannequin::MIDDLE_BAND);
    bt->highPoint = point("highPoint", Mannequin::HIGH_BAND);
    bt->topPoint = point("topPoint", Mannequin::TOP_BAND);
    if (!keeper) t->addComponent<CollideBallDetector>();
}

}  // namespace

eng::Object* Mannequin::buildBody(const std::string& name, bool keeper) {
    float height = keeper ? KEEPER_HEIGHT : PLAYER_HEIGHT;
    // 1 for a field player and about 1.056 for the keeper.
    float scale = height / PLAYER_HEIGHT;
    eng::Object* root = eng::Object::create(name);
    root->tag = keeper ? "keeper" : "player";
    eng::Object* body = eng::Object::create("body", root);
    // Only the visible child is scaled. The root keeps scale 1, so collider sizes set on it are
    // true metres, and addTrigger has to be given the scale separately.
    body->transform().setLocalScale({scale, scale, scale});
    addClips(body);
    addTrigger(root, scale, keeper);
    auto* col = root->addComponent<eng::CapsuleCollider>();
    col->setRadius(BODY_RADIUS);
    col->setHeight(height);
    // Half the height as centre puts the capsule's foot at the root's origin, which is the body's
    // point on the ground.
    col->setCenter({0, height * 0.5f, 0});
    // Bodies slide without friction: steering sets their speed every frame.
    col->setMaterial(eng::PhysicMaterial::make(0, 0, eng::PhysicCombine::Minimum, eng::PhysicCombine::Minimum));
    auto* rb = root->addComponent<eng::Rigidbody>();
    rb->setMass(BODY_MASS);
    // Keeps the capsule upright when bodies or the ball run into it.
    rb->setFreezeRotation(true);
    rb->setInterpolate(true);
    root->addComponent<PlayerMove>();
    if (keeper) {
        screenLinks().addKeeperBody(*root);
        // The spread body of the low block and the raised arms of the jump back, which stand in for
        // the keeper's capsule while those saves switch it off.
        auto saveShape = [&](const char* n, eng::Vec3 center, eng::Vec3 size) {
            eng::Object* o = eng::Object::create(n, root);
            auto* b = o->addComponent<eng::BoxCollider>();
            b->setCenter(center);
            b->setSize(size);
            // Takes over the capsule's frictionless material, so that has to be set before these
            // shapes are made.
            b->setMaterial(col->material());
            b->setEnabled(false);
        };
        // The low shape is 1.8 m wide and reaches from the ground to 1.5 m; the back shape covers
        // 1.2 m to 2.6 m, above the keeper's own head.
        saveShape(SAVE_LOW_SHAPE, {0, 0.75f, 0.1f}, {1.8f, 1.5f, 0.5f});
        saveShape(SAVE_BACK_SHAPE, {0, 1.9f, 0}, {1.0f, 1.4f, 0.5f});
        // Needs the clips added by addClips above. A field body isn't given a starting clip here.
        if (SimpleAni* a = body->getComponent<SimpleAni>()) a->playAni("stand", true);
    } else {
        screenLinks().addFieldBody(*root);
    }
    auto* shadow = root->addComponent<SimpleShadow>();
    shadow->shadowPrefab = "prefabs/Shadow";
    return root;
}

// Unlike buildBody it adds no rigid body, steering, flip-book or ball trigger: just one fixed
// pose, a capsule to hit and the components that react to it.
eng::Object* Mannequin::buildModel(const std::string& name) {
    eng::Object* root = eng::Object::create(name);
    root->tag = "model";
    eng::Object* graphic = eng::Object::create("graphic", root);
    // The figure stands in the first key pose of "wall1", or in a default Pose if the library has
    // no such clip.
    const ClipDef* wall = ClipLibrary::find("wall1");
    graphic->addComponent<eng::MeshRenderer>(poseMesh(wall ? wall->keys.front().pose : Pose{}, KitLibrary::MODEL_KIT),
                                             bodyMaterial());
    auto* col = root->addComponent<eng::CapsuleCollider>();
    col->setRadius(BODY_RADIUS);
    col->setHeight(PLAYER_HEIGHT);
    col->setCenter({0, PLAYER_HEIGHT * 0.5f, 0});
    root->addComponent<PlayerModel>();
    root->addComponent<ShakeBack>();
    auto* shadow = root->addComponent<SimpleShadow>();
    shadow->shadowPrefab = "prefabs/Shadow";
    return root;
}
