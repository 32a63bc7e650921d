// Cameras (conversions, rays, ordering), meshes (primitives, winding) and materials.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace eng;

namespace {
// Compares each axis separately with an absolute tolerance, so a failure shows which component is
// off. The checks are EXPECTs, so the caller carries on after a mismatch, and failures are
// reported at these lines rather than at the call.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// Puts a camera on an object of its own. The view rectangle, field of view, orthographic size and
// depth keep their defaults until the test sets them, and a test removes the camera by destroying
// its object.
Camera* makeCamera(const char* name, Vec3 pos, Vec3 euler, bool ortho) {
    Object* o = Object::create(name);
    o->transform().setPosition(pos);
    o->transform().setEulerAngles(euler);
    Camera* c = o->addComponent<Camera>();
    c->orthographic = ortho;
    return c;
}
}  // namespace

TEST(RenderCamera, RightOfTheCameraIsRightOnScreenAndUpIsUp) {
    test::Harness h;  // 540 x 960
    for (bool ortho : {false, true}) {
        // Looking along +z, then turned to look along +x (a quarter turn about +y).
        for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{0, 90, 0}, Vec3{30, -40, 0}}) {
            Camera* c = makeCamera("cam", {1, 2, -10}, euler, ortho);
            // A point straight ahead must land in the middle of the view for any pose or
            // projection. The z of a viewport point is the distance along forward, hence 10.
            Vec3 ahead = c->transform().position() + c->transform().forward() * 10;
            Vec3 centre = c->worldToViewportPoint(ahead);
            expectNear(centre, {0.5f, 0.5f, 10});
            // One unit sideways or up moves the point by an amount that depends on the projection,
            // so only the direction is checked on that axis, while the other axis must stay at the
            // centre.
            Vec3 right = c->worldToViewportPoint(ahead + c->transform().right());
            Vec3 up = c->worldToViewportPoint(ahead + c->transform().up());
            EXPECT_GT(right.x, 0.5f);
            EXPECT_NEAR(right.y, 0.5f, 1e-4f);
            EXPECT_GT(up.y, 0.5f);
            EXPECT_NEAR(up.x, 0.5f, 1e-4f);
            Object::destroy(&c->object());
        }
    }
    // The plain camera: world +x is to the right.
    Camera* c = makeCamera("plain", {0, 0, 0}, {}, false);
    // 270 is the middle of the 540-pixel width.
    EXPECT_GT(c->worldToScreenPoint({1, 0, 5}).x, 270.0f);
}

TEST(RenderCamera, ViewportAndScreenRoundTrips) {
    test::Harness h;
    struct Case {
        bool ortho;
        Vec3 pos, euler;
        Rect rect;
        float fov, size;
    };
    // The cases pair each projection with a full and a partial view rectangle, including a camera
    // looking straight down and one turned on all three axes. A conversion that ignores the
    // rectangle's offset or the rotation's order can pass the simple cases but not these.
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, 60, 5},
        {false, {3, 12, -20}, {35, 10, 0}, {0.5f, 0, 0.5f, 1}, 40, 5},
        {true, {0, 30, 20}, {90, 0, 0}, {0, 0, 1, 1}, 60, 12},
        {true, {-5, 18, -4}, {50, -20, 5}, {0.1f, 0.2f, 0.5f, 0.3f}, 60, 7.5f},
    };
    for (const Case& k : cases) {
        Camera* c = makeCamera("cam", k.pos, k.euler, k.ortho);
        c->rect = k.rect;
        c->fieldOfView = k.fov;
        c->orthographicSize = k.size;
        // The points take in two corners, the centre and an off-centre spot, each with a positive
        // depth in z, so the world point is in front of the camera.
        for (Vec3 vp : {Vec3{0, 0, 5}, Vec3{1, 1, 30}, Vec3{0.25f, 0.8f, 12}, Vec3{0.5f, 0.5f, 1}}) {
            Vec3 w = c->viewportToWorldPoint(vp);
            expectNear(c->worldToViewportPoint(w), vp);
            Vec3 s = c->viewportToScreenPoint(vp);
            expectNear(c->screenToViewportPoint(s), vp);
            // World positions get twice the tolerance, since this path goes through pixels and
            // back out into the scene.
            expectNear(c->screenToWorldPoint(s), w, 2e-3f);
            // The ray through that viewport point passes through the world point.
            Ray r = c->viewportPointToRay(vp);
            Vec3 toW = w - r.origin;
            // For a unit direction, the length of this cross product is the distance from the
            // point to the ray. The tolerance grows with range: 10 units away it is 0.002 x 11 =
            // 0.022.
            EXPECT_NEAR(Vec3::cross(r.direction, toW).magnitude(), 0.0f, 2e-3f * (1 + toW.magnitude()));
            // The cross product is also zero for a point directly behind the origin; the positive
            // dot product rules out a reversed ray.
            EXPECT_GT(Vec3::dot(r.direction, toW), 0.0f);
        }
        Object::destroy(&c->object());
    }
}

TEST(RenderCamera, ViewportRectSizeAndOrthographicExtent) {
    test::Harness h;
    Camera* c = makeCamera("cam", {0, 0, 0}, {}, true);
    c->orthographicSize = 5;
    c->rect = {0.5f, 0, 0.5f, 1};
    // The rectangle is given in fractions of the screen: 0.5 x 540 gives both the left edge and
    // the width of 270, and the full height is 960.
    EXPECT_EQ(c->pixelRect(), Rect(270, 0, 270, 960));
    EXPECT_NEAR(c->aspect(), 270.0f / 960.0f, 1e-6f);
    // The view's top-right corner at any depth is (size x aspect, size) from its centre.
    expectNear(c->viewportToWorldPoint({1, 1, 3}), {5 * 270.0f / 960.0f, 5, 3});
    // Screen coordinates count from the corner of the whole screen, not of the camera's rectangle,
    // so the viewport's origin sits at x = 270.
    expectNear(c->viewportToScreenPoint({0, 0, 0}), {270, 0, 0});
    // Orthographic rays all run along the camera's forward.
    expectNear(c->screenPointToRay({300, 100, 0}).direction, {0, 0, 1});
    // A screen point to the ground plane, as the kick scene uses it.
    Camera* down = makeCamera("down", {0, 20, 0}, {90, 0, 0}, false);
    // Pixel (270, 480) is the centre of the 540 x 960 screen, so the ray follows the camera's
    // forward, which a 90 degree pitch turns to straight down.
    Ray r = down->screenPointToRay({270, 480, 0});
    expectNear(r.direction, {0, -1, 0});
    auto t = Plane({0, 1, 0}, {0, 0, 0}).raycast(r);
    // The plane test gives an optional distance; the test must stop here if it is empty, because
    // the next line dereferences it.
    ASSERT_TRUE(t.has_value());
    expectNear(r.getPoint(*t), {0, 0, 0});
}

TEST(RenderCamera, MainAndTheEnabledListFollowDepthTagAndActivity) {
    test::Harness h;
    Camera* a = makeCamera("a", {}, {}, false);
    Camera* b = makeCamera("b", {}, {}, false);
    Camera* ui = makeCamera("ui", {}, {}, true);
    a->depth = 0;
    b->depth = -1;
    ui->depth = 10;
    // No camera has the tag yet, and having cameras in the scene is not enough to give a main one.
    EXPECT_EQ(Camera::main(), nullptr);
    a->object().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), a);
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    // The list runs from lowest depth to highest: b at -1, a at 0, ui at 10, which differs from
    // the order of creation.
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[2], ui);
    a->setEnabled(false);
    // Switching off the tagged camera leaves no main camera; neither of the others is taken in its
    // place.
    EXPECT_EQ(Camera::main(), nullptr);
    b->object().setActive(false);
    // A camera drops out of the list by its own switch (a) or by its object's activity (b),
    // leaving just ui.
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    Object::destroy(&ui->object());
    h.step();
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST(RenderMesh, PrimitivesAreValidClosedAndWoundOutwards) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Vec3 size;
        bool closed;
    };
    const Case cases[] = {
        {"box", Mesh::box({2, 1, 3}), {2, 1, 3}, true},
        {"sphere", Mesh::sphere(0.5f), {1, 1, 1}, true},
        {"capsule", Mesh::capsule(0.5f, 2.0f), {1, 2, 1}, true},
        {"cylinder", Mesh::cylinder(0.5f, 2.0f), {1, 2, 1}, true},
        {"plane", Mesh::plane(10, 10, 4), {10, 0, 10}, false},
        {"quad", Mesh::quad(), {1, 1, 0}, false},
        {"disc", Mesh::disc(0.5f), {1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.mesh->valid());
        EXPECT_GT(c.mesh->triangleCount(), 0);
        // The tolerance of 0.02 leaves room for round shapes built from flat facets, which can
        // fall slightly short of their nominal size.
        expectNear(c.mesh->bounds().size(), c.size, 2e-2f);
        expectNear(c.mesh->bounds().center, {0, 0, 0}, 1e-4f);
        const auto& v = c.mesh->vertices;
        for (size_t i = 0; i < c.mesh->indices.size(); i += 3) {
            Vec3 a = v[c.mesh->indices[i]], b = v[c.mesh->indices[i + 1]], d = v[c.mesh->indices[i + 2]];
            Vec3 n = Vec3::cross(b - a, d - a);
            // A triangle with no area has no direction to check, so it is skipped; the limit
            // corresponds to a cross product shorter than 1e-6.
            if (n.sqrMagnitude() < 1e-12f) continue;
            Vec3 centroid = (a + b + d) / 3.0f;
            if (c.closed) {
                // The closed shapes are convex and centred on the origin, so a triangle's
                // centroid, taken as a vector, points out of the shape. This test would not hold
                // for a concave or off-centre mesh.
                EXPECT_GT(Vec3::dot(n, centroid), 0.0f) << "triangle " << i / 3 << " faces inwards";
            }
        }
    }
    // Open shapes face their documented side.
    auto faceOf = [](const Mesh& m) {
        // Takes the facing from the first triangle alone, by the same b - a, c - a cross product
        // as the loop above.
        const auto& v = m.vertices;
        return Vec3::cross(v[m.indices[1]] - v[m.indices[0]], v[m.indices[2]] - v[m.indices[0]]).normalized();
    };
    expectNear(faceOf(*Mesh::plane()), {0, 1, 0});
    expectNear(faceOf(*Mesh::quad()), {0, 0, -1});
}

TEST(RenderMesh, AFacingTriangleRunsClockwiseOnScreen) {
    // The renderer culls counter-clockwise (back) faces: the quad a camera faces must be clockwise.
    test::Harness h;
    // From z = -5 looking along +z, the camera sees the quad's -z side, which is its front.
    Camera* c = makeCamera("cam", {0, 0, -5}, {}, false);
    auto q = Mesh::quad();
    Vec3 s[3];
    for (int i = 0; i < 3; ++i) s[i] = c->worldToScreenPoint(q->vertices[q->indices[static_cast<size_t>(i)]]);
    // Twice the signed area of the triangle, with screen y running upwards: negative means
    // clockwise. For (0,0), (0,1), (1,0) it gives 0 x 0 - 1 x 1 = -1.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    EXPECT_LT(area, 0.0f);
}

TEST(RenderMesh, BuilderAndAppendKeepNormalsAndFixMirroredWinding) {
    MeshBuilder b;
    // Taken in this order, the first three corners have the cross product (0, -1, 0), facing down,
    // while the normal passed in is +y. The loop below wants every triangle facing up, so the
    // indices cannot simply run in corner order.
    b.quad({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, Color::red());
    auto m = b.build("floor");
    ASSERT_EQ(m->colors.size(), 4u);
    Mesh combined;
    combined.append(*m);
    // Mirroring one axis flips the sign of each triangle's cross product, so append has to reverse
    // the index order for such a matrix, or these triangles would face down.
    combined.append(*m, Mat4::scale({-1, 1, 1}));  // a mirrored copy keeps facing up
    ASSERT_TRUE(combined.valid());
    for (size_t i = 0; i < combined.indices.size(); i += 3) {
        const auto& v = combined.vertices;
        Vec3 n = Vec3::cross(v[combined.indices[i + 1]] - v[combined.indices[i]],
                             v[combined.indices[i + 2]] - v[combined.indices[i]]);
        EXPECT_GT(n.y, 0.0f);
    }
    // The original covers x from 0 to 1 and the mirrored copy from -1 to 0, so together they are 2
    // wide.
    expectNear(combined.bounds().size(), {2, 0, 1});
}

TEST(RenderMaterial, ScrollingOffsetWrapsAndRendererCollectsTint) {
    auto m = Material::unlit(Color::white());
    m->textureScroll = {0.25f, -0.5f};
    // After 5 seconds the raw offset is (1.25, -2.5). Wrapping keeps the part above the next lower
    // whole number, so -2.5 becomes 0.5, not -0.5.
    Vec2 o = m->currentOffset(5.0f);
    EXPECT_NEAR(o.x, 0.25f, 1e-5f);
    EXPECT_NEAR(o.y, 0.5f, 1e-5f);
    test::Harness h;
    Object* obj = Object::create("ball");
    obj->transform().setPosition({1, 2, 3});
    // The renderer gets no material here; the collected item must carry the shared default lit one
    // instead.
    auto* r = obj->addComponent<MeshRenderer>(Mesh::sphere(), nullptr);
    r->tint = Color::red();
    std::vector<DrawItem> items;
    Camera* c = makeCamera("cam", {}, {}, false);
    r->collect(*c, items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].material, Material::defaultLit().get());
    EXPECT_EQ(items[0].tint, Color::red());
    // Element 13 of the model matrix holds the y translation, here the object's height of 2.
    EXPECT_EQ(items[0].model.m[13], 2.0f);
    EXPECT_EQ(Drawable::all().size(), 1u);
}

// The renderer walks the enabled drawables in the order they were (last) enabled, whatever was shown,
// hidden, turned off or destroyed in between, and however many times (a flip-book's poses flip the same
// meshes on and off many times a frame, with no drawing between in a headless run).
TEST(RenderDrawables, TheListHoldsTheEnabledInEnablingOrder) {
    test::Harness h;
    std::vector<MeshRenderer*> r;
    for (int i = 0; i < 6; ++i)
        r.push_back(Object::create("m" + std::to_string(i))->addComponent<MeshRenderer>(Mesh::box(), nullptr));
    auto listed = [] {
        std::vector<const Drawable*> v(Drawable::all().begin(), Drawable::all().end());
        return v;
    };
    using L = std::vector<const Drawable*>;
    EXPECT_EQ(listed(), (L{r[0], r[1], r[2], r[3], r[4], r[5]}));
    r[1]->object().setActive(false);
    r[3]->setEnabled(false);
    EXPECT_EQ(listed(), (L{r[0], r[2], r[4], r[5]}));
    r[1]->object().setActive(true);
    EXPECT_EQ(listed(), (L{r[0], r[2], r[4], r[5], r[1]}));
    // Many flips with nobody asking for the list in between.
    for (int k = 0; k < 1000; ++k) {
        r[k % 3]->object().setActive(false);
        r[k % 3]->object().setActive(true);
    }
    r[0]->setEnabled(true);  // already listed: stays where it is
    Object::destroy(&r[2]->object());
    h.step();
    r[3]->setEnabled(true);
    EXPECT_EQ(listed(), (L{r[4], r[5], r[1], r[0], r[3]}));
}

TEST(RenderTexture, GeneratedImagesAndPixelAccess) {
    auto blob = Texture::radialBlob(32);
    EXPECT_GT(blob->getPixel(16, 16).a, 0.9f);
    EXPECT_LT(blob->getPixel(0, 0).a, 0.01f);
    auto t = std::make_shared<Texture>(4, 2, Color::blue());
    uint64_t v = t->version();
    t->setPixel(3, 1, Color::red());
    // The version must rise on a write, which lets a holder of the texture notice changed pixels
    // without comparing them.
    EXPECT_GT(t->version(), v);
    EXPECT_EQ(t->getPixel(3, 1), Color::red());
    // Column 9, row 9 lies outside the 4 x 2 picture: such a read yields clear rather than
    // touching memory past the end.
    EXPECT_EQ(t->getPixel(9, 9), Color::clear());
    Log::Capture log;
    EXPECT_EQ(Texture::loadFile("/nonexistent.png"), nullptr);
    EXPECT_TRUE(log.hasWarning("cannot read the picture /nonexistent.png"));
}

// A texture whose pixels are still being made (a picture painted off the main thread) puts them in
// once, before anything reads or writes them, whichever comes first; new pixels given in full replace
// the pending ones.
TEST(RenderTexture, PendingPixelsGoInBeforeTheFirstReadOrWrite) {
    // Each entry is a different first access to a texture with a pending fill. The setPixel entry
    // writes to (1, 0) so that (0, 0) still shows the fill's red afterwards.
    const std::vector<std::pair<const char*, std::function<void(Texture&)>>> firstUses = {
        {"pixels", [](Texture& t) { (void)t.pixels(); }},
        {"getPixel", [](Texture& t) { (void)t.getPixel(0, 0); }},
        {"setPixel", [](Texture& t) { t.setPixel(1, 0, Color::green()); }},
        {"mutablePixels", [](Texture& t) { (void)t.mutablePixels(); }},
    };
    for (const auto& [name, use] : firstUses) {
        auto t = std::make_shared<Texture>(2, 1);
        int fills = 0;
        // The fill delivers its pixels through setPixels, the same call that drops pending work at
        // the end of this test, so the final count also shows that delivering them does not start
        // the fill again.
        t->setPending([&fills](Texture& tex) {
            ++fills;
            tex.setPixels(2, 1, {255, 0, 0, 255, 255, 0, 0, 255});
        });
        EXPECT_TRUE(t->pending()) << name;
        EXPECT_EQ(t->width(), 2) << name;  // the size is there before the pixels
        use(*t);
        EXPECT_FALSE(t->pending()) << name;
        EXPECT_EQ(t->getPixel(0, 0), Color::red()) << name;
        (void)t->pixels();
        EXPECT_EQ(fills, 1) << name;
    }
    auto t = std::make_shared<Texture>(1, 1);
    bool filled = false;
    // This fill only raises a flag, so the flag staying false after both the write and the read
    // proves that it was dropped, not run late.
    t->setPending([&filled](Texture&) { filled = true; });
    t->setPixels(1, 1, {0, 0, 255, 255});
    EXPECT_FALSE(t->pending());
    EXPECT_EQ(t->getPixel(0, 0), Color::blue());
    EXPECT_FALSE(filled);
}

// A texture made with its pixels all pending (Texture::later) has its size at once; a fill that puts
// in no pixels (a failed painting) leaves the picture clear, so reads of it stay inside it.
TEST(RenderTexture, ATextureMadeLaterHasItsSizeAndAFillThatPutsNothingLeavesItClear) {
    auto painted = Texture::later(2, 1, [](Texture& t) { t.setPixels(2, 1, {0, 255, 0, 255, 0, 0, 255, 255}); });
    EXPECT_TRUE(painted->pending());
    EXPECT_EQ(painted->width(), 2);
    EXPECT_EQ(painted->height(), 1);
    EXPECT_EQ(painted->getPixel(1, 0), Color::blue());
    auto failed = Texture::later(3, 2, [](Texture&) {});
    // 3 x 2 pixels of 4 bytes each: the buffer has its full 24 bytes even though the fill wrote
    // none.
    EXPECT_EQ(failed->pixels().size(), 3u * 2u * 4u);
    EXPECT_EQ(failed->getPixel(2, 1), Color::clear());
}

TEST(RenderEffects, ParticlesBurstLiveTheirLifeAndLeaveTheGameDrawsAlone) {
    test::Harness h;
    Random::seed(7);
    Object* o = Object::create("Confetti");
    auto* p = o->addComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->bursts = {{0.0f, 30}, {0.5f, 20}};
    // Equal lower and upper bounds give every particle a life of exactly one second, so the counts
    // below do not depend on chance.
    p->startLifetime = {1.0f, 1.0f};
    p->maxParticles = 40;
    // Notes the first value after seeding with 7, then seeds again. If the particles drew from
    // this generator, the value read after the simulation would differ.
    const float before = Random::value();
    Random::seed(7);
    p->play();
    p->simulate(0.1f);
    EXPECT_EQ(p->particleCount(), 30);
    p->simulate(0.5f);
    // At 0.6 s the first 30 are still alive, so only 10 of the second burst's 20 fit under the
    // limit of 40.
    EXPECT_EQ(p->particleCount(), 40);  // the second burst is capped
    p->simulate(0.45f);                 // the first burst is 1.05 s old, the second 0.95 s
    EXPECT_EQ(p->particleCount(), 10);
    // Playing and alive are separate states: the system has stopped playing while ten particles
    // remain, and it is alive until they are gone.
    EXPECT_FALSE(p->isPlaying());
    p->simulate(1.0f);
    EXPECT_FALSE(p->isAlive());
    EXPECT_EQ(Random::value(), before);  // effects draw from the cosmetic generator only
    // Blob shadows stay within 0..1 at any height.
    for (float hgt : {-5.0f, 0.0f, 2.0f, 100.0f}) {
        // The result packs alpha in x and scale in y; the heights tried include one below the
        // ground and one far above it.
        Vec2 as = BlobShadow::alphaAndScaleAt(hgt, 4, 0.45f, 0.45f);
        EXPECT_GE(as.x, 0.0f);
        EXPECT_LE(as.x, 1.0f);
        EXPECT_GE(as.y, 0.0f);
        EXPECT_LE(as.y, 1.0f);
    }
}

TEST(RenderEffects, LineStripsTaperAndFaceTheirViewer) {
    test::Harness h;
    auto* l = Object::create("Aim")->addComponent<LineRenderer>();
    l->setPositions({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}});
    l->setWidth(1.0f, 0.2f);
    l->setColors(Color::red(), Color::blue());
    // The viewer is 10 above the line's middle, looking down. The line runs along z, so its width
    // must spread along x.
    l->buildStrip({0, 10, 5}, {0, -1, 0}, false);  // seen from above
    const Mesh& m = l->stripMesh();
    // Each of the three points yields a pair of vertices, one per edge: 0 and 1 at the start, 4
    // and 5 at the end.
    ASSERT_EQ(m.vertices.size(), 6u);
    EXPECT_NEAR(Vec3::distance(m.vertices[0], m.vertices[1]), 1.0f, 1e-4f);
    EXPECT_NEAR(Vec3::distance(m.vertices[4], m.vertices[5]), 0.2f, 1e-4f);
    EXPECT_NEAR(m.vertices[0].y, 0.0f, 1e-4f);  // the width lies across, in the ground plane
    EXPECT_EQ(m.colors[0], Color::red());
    EXPECT_EQ(m.colors[5], Color::blue());
    EXPECT_NEAR(l->length(), 10.0f, 1e-4f);
    l->alignment = LineAlignment::Ground;
    l->textureMode = LineTextureMode::Tile;
    l->tileLength = 2.0f;
    l->buildStrip({5, 1, 5}, {1, 0, 0}, false);
    // In tile mode u counts tiles along the line; vertex 4 belongs to the last point, so it reads
    // 10 / 2 = 5.
    EXPECT_NEAR(l->stripMesh().uv[4].x, 5.0f, 1e-4f);  // 10 m of 2 m dashes
}
