// The real renderer on the offscreen video driver: what a camera draws lands
// where the player would see it, and a screen left alone is shown again without
// being drawn. Skipped when no GL context can be made.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameGrab.h"
#include "engine/render/GLWindow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "GLScene.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {
/** A harness whose engine draws with the real renderer into a hidden window. */

Color probe(const Texture& t, int x, int yFromTop) {
    return t.getPixel(x, t.height() - 1 - yFromTop);
}
}  // namespace

TEST(RenderScreenshot, LitSceneWithCamerasLinesSpritesAndRenderTexture) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    Object* camObj = Object::create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform().setPosition({0, 3, -8});
    camObj->transform().lookAt({0, 1, 0});
    Camera* cam = camObj->addComponent<Camera>();
    cam->backgroundColor = Color::hex(0x87b5e0);
    Object* sun = Object::create("Sun");
    sun->transform().setEulerAngles({50, 30, 0});
    sun->addComponent<Light>();
    Object::create("Ground")->addComponent<MeshRenderer>(Mesh::plane(40, 40), Material::lit(Color::hex(0x3f8f3a)));
    Object* ball = Object::create("Ball");
    ball->transform().setPosition({2, 1, 0});
    ball->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    ball->addComponent<MeshRenderer>(Mesh::sphere(), Material::lit(Color::hex(0xd83a2e)));
    ball->addComponent<BlobShadow>()->size = 1.6f;
    auto* line = Object::create("Aim")->addComponent<LineRenderer>();
    line->setPositions({{-3, 0.05f, -2}, {-2, 0.05f, 1}, {-2.5f, 0.05f, 4}});
    line->alignment = LineAlignment::Ground;
    line->setWidth(0.4f, 0.1f);
    line->setColors(Color::yellow(), Color::white().withAlpha(0.2f));
    // A second camera draws the ball into a texture shown on a billboard at the top left.
    auto rt = std::make_shared<RenderTexture>(128, 128);
    Object* closeUp = Object::create("CloseUp");
    closeUp->transform().setPosition({2, 1, -3});
    Camera* c2 = closeUp->addComponent<Camera>();
    c2->targetTexture = rt;
    c2->backgroundColor = Color::hex(0x202020);
    Object* board = Object::create("Board");
    board->transform().setPosition({-2.5f, 3.2f, 0});
    auto* sr = board->addComponent<SpriteRenderer>();
    sr->texture = rt;
    sr->size = {1.6f, 1.6f};
    sr->billboard = BillboardMode::Face;
    // A score line over the scene, as the kick scene's heads-up texts are.
    ui::Canvas* hud = ui::Style::canvas("Hud");
    ui::Text* score = ui::Style::text(&hud->object(), "Score", "KICK 1/3", ui::TypeSize::title, Color::white(),
                                      TextAnchor::MiddleCenter, true);
    score->getComponent<ui::RectTransform>()->place({0.5f, 1}, {0, -80}, {600, 80});
    s.h->step(3);
    EXPECT_EQ(RenderSystem::get()->stats().cameras, 2);
    std::string path = s.shot("render_lit_scene");
    ASSERT_FALSE(path.empty());
    {
        Log::Capture log;  // a frame that cannot be written says only that
        EXPECT_EQ(takeScreenshot("/no/such/folder/shot.png"), ScreenshotResult::WriteFailed);
        ASSERT_EQ(log.warnings().size(), 1u);
        EXPECT_TRUE(log.hasWarning("cannot write the screenshot /no/such/folder/shot.png"));
    }
    auto img = Texture::loadFile(path);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width(), 540);
    // Sky at the top, grass at the bottom.
    Color sky = probe(*img, 270, 10), grass = probe(*img, 270, 940);
    EXPECT_GT(sky.b, 0.7f);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
    // The red ball stands right of centre: +x is to the right on screen.
    Vec3 sp = cam->worldToScreenPoint({2, 1, 0});
    Color ballPx = img->getPixel(static_cast<int>(sp.x), static_cast<int>(sp.y));
    EXPECT_GT(sp.x, 270.0f);
    EXPECT_GT(ballPx.r, 0.5f);
    EXPECT_LT(ballPx.g, 0.35f);
    // Its lit side is brighter than its shadowed side.
    Vec3 lit = cam->worldToScreenPoint({2 - 0.45f, 1.4f, -0.3f}),
         dark = cam->worldToScreenPoint({2 + 0.55f, 0.6f, 0.2f});
    EXPECT_GT(img->getPixel(static_cast<int>(lit.x), static_cast<int>(lit.y)).r,
              img->getPixel(static_cast<int>(dark.x), static_cast<int>(dark.y)).r);
    // The aim line is drawn on the grass left of centre.
    Vec3 lp = cam->worldToScreenPoint({-2, 0.05f, 1});
    Color linePx = img->getPixel(static_cast<int>(lp.x), static_cast<int>(lp.y));
    EXPECT_GT(linePx.r, 0.6f);
    EXPECT_GT(linePx.g, 0.6f);
    // The billboard shows the close-up camera's picture: its dark background and the red ball.
    Vec3 bp = cam->worldToScreenPoint({-2.5f, 3.2f, 0});
    Color boardPx = img->getPixel(static_cast<int>(bp.x), static_cast<int>(bp.y));
    EXPECT_GT(boardPx.r, 0.5f);
    Vec3 bc = cam->worldToScreenPoint({-2.5f - 0.7f, 3.2f + 0.7f, 0});
    Color cornerPx = img->getPixel(static_cast<int>(bc.x), static_cast<int>(bc.y));
    EXPECT_LT(cornerPx.r + cornerPx.g + cornerPx.b, 0.5f);
    // The white title letters at the top centre, over the blue sky.
    int white = 0;
    for (int y = 960 - 80; y < 960 - 40; ++y)
        for (int x = 150; x < 390; ++x)
            if (img->getPixel(x, y).r > 0.9f && img->getPixel(x, y).g > 0.9f) ++white;
    EXPECT_GT(white, 150);
}

// A picture still being painted elsewhere is drawn with its finished pixels, never its blank stand-in:
// the upload puts them in first.
TEST(RenderScreenshot, APendingPictureIsDrawnFinished) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    Object* camObj = Object::create("Main Camera");
    camObj->transform().setPosition({0, 0, -5});
    Camera* cam = camObj->addComponent<Camera>();
    cam->backgroundColor = Color::black();
    auto pic = std::make_shared<Texture>(8, 8);
    pic->setPending([](Texture& t) { t.setPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)); });
    auto* sr = Object::create("Board")->addComponent<SpriteRenderer>();
    sr->texture = pic;
    sr->size = {2, 2};
    s.h->step(2);
    EXPECT_FALSE(pic->pending());
    auto img = s.shotTexture("render_pending_picture");
    ASSERT_TRUE(img);
    const Vec3 c = cam->worldToScreenPoint({0, 0, 0});
    const Color px = img->getPixel(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_GT(px.r + px.g + px.b, 2.7f);
}

TEST(RenderScreenshot, AScreenLeftAloneIsPresentedAgainAndAnyChangeToItIsDrawn) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    ui::Canvas* c = ui::Style::canvas("Screen");
    ui::Image* card = ui::Style::image(&c->object(), "Card", Color::red());
    card->getComponent<ui::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {400, 400});
    auto pic = std::make_shared<Texture>(4, 4, Color::blue());
    Object* picObj = ui::Style::element("Pic", &c->object());
    picObj->getComponent<ui::RectTransform>()->place({0.5f, 1}, {0, -100}, {200, 100});
    picObj->addComponent<ui::RawImage>()->texture = pic;
    RenderSystem* r = RenderSystem::get();
    auto at = [](int x, int yFromTop) { return probe(*FrameGrab::grab(), x, yFromTop); };
    s.h->step(2);
    EXPECT_TRUE(r->stats().reused);
    EXPECT_GT(r->stats().drawCalls, 0);  // the figures of the frame on show
    EXPECT_GT(at(270, 480).r, 0.9f);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<bool()> shows;
    };
    const Case cases[] = {
        {"the card's colour", [&] { card->color = Color::green(); }, [&] { return at(270, 480).g > 0.9f; }},
        {"the picture's pixels", [&] { pic->setPixel(1, 1, Color::yellow()), pic->apply(); },
         [&] {
             // A 4 x 4 picture over 150 x 75 px from x 195, y 75 from the top (rows from the bottom): the
             // middle of its pixel (1, 1) is at x 251, y 122.
             const Color p = at(251, 122);
             return p.r > 0.8f && p.g > 0.8f;
         }},
        {"the card moved away",
         [&] {
             card->getComponent<ui::RectTransform>()->setAnchoredPosition({0, -400});
         },
         [&] { return at(270, 480).g < 0.1f; }},
    };
    for (const Case& k : cases) {
        k.change();
        s.h->step();
        EXPECT_FALSE(r->stats().reused) << k.name;
        EXPECT_TRUE(k.shows()) << k.name;
        s.h->step();
        EXPECT_TRUE(r->stats().reused) << k.name;
        EXPECT_TRUE(k.shows()) << k.name;
    }
    // A camera with something of the scene in view draws every frame (it may move without telling).
    Object* camObj = Object::create("Camera");
    camObj->transform().setPosition({0, 0, -5});
    camObj->addComponent<Camera>()->depth = -1;
    Object::create("Ball")->addComponent<MeshRenderer>(Mesh::sphere(), Material::unlit(Color::white()));
    s.h->step(2);
    EXPECT_FALSE(r->stats().reused);
}

// A canvas keeps the geometry it built while nothing under it changes: a score whose text changes
// shows the new text on the very next frame, the old one again when it returns, and a frame where
// nothing changes is the same picture, presented again.
TEST(RenderScreenshot, AChangedTextShowsOnTheNextFrameAndAnUnchangedScreenStaysTheSame) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    ui::Canvas* c = ui::Style::canvas("Hud");
    ui::Style::image(&c->object(), "Board", Color::hex(0x203040))
        ->getComponent<ui::RectTransform>()
        ->place({0.5f, 0.5f}, {0, 0}, {500, 200});
    ui::Text* score = ui::Style::text(&c->object(), "Score", "1 : 0", 96);
    score->alignment = TextAnchor::MiddleCenter;
    score->getComponent<ui::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {500, 200});
    RenderSystem* r = RenderSystem::get();
    s.h->step(2);
    const std::vector<uint8_t> first = FrameGrab::grab()->pixels();
    struct Case {
        const char* name;
        const char* text;  // null: nothing changes
        bool sameAsFirst;
    };
    const Case cases[] = {
        {"a goal", "2 : 0", false},
        {"the next frame, nothing changed", nullptr, false},
        {"the goal taken back", "1 : 0", true},
        {"nothing changed again", nullptr, true},
    };
    std::vector<uint8_t> last = first;
    for (const Case& k : cases) {
        if (k.text) score->setText(k.text);
        s.h->step();
        const std::vector<uint8_t> now = FrameGrab::grab()->pixels();
        EXPECT_EQ(r->stats().reused, k.text == nullptr) << k.name;
        EXPECT_EQ(now == first, k.sameAsFirst) << k.name;
        if (!k.text) {
            EXPECT_EQ(now, last) << k.name;
        }
        last = now;
    }
}

// The warm-up draws into a private target: while it runs, and after, every frame is the one drawn
// without it, whether the frame is drawn (a 3D scene) or presented again (a screen left alone), and
// the states it drew are not counted as drawn by a frame.
TEST(RenderScreenshot, AWarmUpNeverReachesTheFrame) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    ui::Canvas* hud = ui::Style::canvas("Hud");
    ui::Style::image(&hud->object(), "Bar", Color::red())
        ->getComponent<ui::RectTransform>()
        ->place({0.5f, 1}, {0, -40}, {300, 40});
    Object* scene = Object::create("Scene");
    Object* camObj = Object::create("Main Camera", scene);
    camObj->transform().setPosition({0, 2, -6});
    camObj->transform().lookAt({0, 0.5f, 0});
    camObj->addComponent<Camera>()->backgroundColor = Color::hex(0x87b5e0);
    Object::create("Ground", scene)
        ->addComponent<MeshRenderer>(Mesh::plane(20, 20), Material::lit(Color::hex(0x3f8f3a)));
    auto glow = Material::additive(std::make_shared<Texture>(3, 5, Color::white()), Color::hex(0xffd040));
    Object* halo = Object::create("Halo", scene);
    halo->transform().setPosition({-1, 1, 0});
    halo->addComponent<MeshRenderer>(Mesh::quad(), glow);
    auto glass = Material::transparentColor(Color::hex(0x2050ff).withAlpha(0.5f));
    glass->cull = CullMode::Off;
    Object* pane = Object::create("Pane", scene);
    pane->transform().setPosition({1, 1, 0});
    pane->addComponent<MeshRenderer>(Mesh::box(), glass);
    RenderSystem* r = RenderSystem::get();
    /** Every blend, depth and cull state over pictures of a few kinds, on both programs: more than a
     *  frame's share, so a warm-up runs across several frames. */
    const auto statesOfHeight = [](bool potHeight) {
        std::vector<DrawState> all;
        for (BlendMode b : {BlendMode::Opaque, BlendMode::Alpha, BlendMode::Additive})
            for (CullMode c : {CullMode::Back, CullMode::Front, CullMode::Off})
                for (bool depth : {false, true})
                    for (bool mip : {false, true}) {
                        DrawState st;
                        st.blend = b;
                        st.cull = c;
                        st.depthTest = st.depthWrite = depth;
                        st.mipmaps = mip;
                        st.wrap = mip ? WrapMode::Repeat : WrapMode::Clamp;
                        st.potWidth = !mip;
                        st.potHeight = potHeight;
                        all.push_back(st);
                    }
        all.push_back(DrawState::flat(FilterMode::Point, WrapMode::Repeat, false, false, potHeight));
        return all;
    };
    struct Case {
        const char* name;
        bool reused;  // whether the frames are presented again rather than drawn
        bool potHeight;
    };
    const Case cases[] = {{"a 3D scene", false, true}, {"a screen left alone", true, false}};
    for (const Case& k : cases) {
        if (k.reused) {
            Object::destroy(scene);
            s.h->step(2);
        } else {
            s.h->step();
        }
        ASSERT_EQ(r->stats().reused, k.reused) << k.name;
        const std::vector<uint8_t> plain = FrameGrab::grab()->pixels();
        const std::vector<DrawState> drawn = r->drawStates();
        const std::vector<DrawState> all = statesOfHeight(k.potHeight);
        r->warmUp(all);
        int frames = 0;
        while (r->warmUpLeft() > 0 && frames < 100) {
            const size_t left = r->warmUpLeft();
            s.h->step();
            ++frames;
            EXPECT_GE(left, r->warmUpLeft() + 1) << k.name << ": frame " << frames << " drew no warm-up";
            EXPECT_EQ(r->stats().reused, k.reused) << k.name;
            ASSERT_EQ(FrameGrab::grab()->pixels(), plain) << k.name << ": frame " << frames << " of the warm-up";
        }
        EXPECT_EQ(r->warmUpLeft(), 0u) << k.name;
        // At most kWarmDrawsPerFrame a frame, so the warm-up took several.
        EXPECT_GE(static_cast<size_t>(frames) * RenderSystem::kWarmDrawsPerFrame, all.size() - drawn.size()) << k.name;
        s.h->step();
        EXPECT_EQ(FrameGrab::grab()->pixels(), plain) << k.name << ": after the warm-up";
        EXPECT_EQ(r->drawStates(), drawn) << k.name;
    }
}

// A menu's opaque backdrop over the whole frame hides the background camera and its picture under it:
// the renderer leaves them out, and the frame is byte for byte the one drawn with everything. A
// backdrop with one see-through pixel hides nothing, so nothing is left out.
TEST(RenderScreenshot, WhatAnOpaqueBackdropHidesIsLeftOutAndTheFrameIsTheSame) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    // Behind every menu: a camera clearing to a colour and a speckled, partly see-through picture.
    Object* bgCam = Object::create("Background");
    Camera* cam = bgCam->addComponent<Camera>();
    cam->depth = -100;
    cam->cullingMask = 0;
    cam->backgroundColor = Color::hex(0x204060);
    ui::Canvas* behind = ui::Style::canvas("Behind", -1000, cam);
    auto speckles = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            speckles->setPixel(x, y, Color((x * 37 % 16) / 15.0f, (y * 11 % 16) / 15.0f, 0.5f, ((x + y) % 4) / 3.0f));
    Object* under = ui::Style::element("Under", &behind->object());
    under->getComponent<ui::RectTransform>()->stretch();
    under->addComponent<ui::RawImage>()->texture = speckles;
    // The menu: its own backdrop (a bilinear gradient), a see-through card and a text over it.
    ui::Canvas* menu = ui::Style::canvas("Menu", 10);
    auto backdrop = std::make_shared<Texture>(9, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) backdrop->setPixel(x, y, Color(x / 8.0f, y / 6.0f, 0.3f, 1));
    Object* back = ui::Style::element("Backdrop", &menu->object());
    back->getComponent<ui::RectTransform>()->stretch();
    back->addComponent<ui::RawImage>()->texture = backdrop;
    ui::Image* card = ui::Style::image(&menu->object(), "Card", Color(1, 1, 1, 0.45f));
    card->getComponent<ui::RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {300, 200});
    ui::Style::text(&menu->object(), "Title", "Skip", ui::TypeSize::heading, Color::white());
    RenderSystem* r = RenderSystem::get();
    /** The frame drawn afresh (the card's colour changed and back, so it is not presented again). */
    auto drawn = [&] {
        const Color was = card->color;
        card->color = Color(0, 0, 0, 0.5f);
        s.h->step();
        card->color = was;
        s.h->step();
        EXPECT_FALSE(r->stats().reused);
        return std::make_pair(FrameGrab::grab()->pixels(), r->stats().drawCalls);
    };
    for (const bool opaque : {true, false}) {
        backdrop->setPixel(4, 3, Color(0.5f, 0.5f, 0.3f, opaque ? 1.0f : 254.0f / 255.0f));
        RenderSystem::skipHidden = true;
        const auto [skipped, skippedDraws] = drawn();
        RenderSystem::skipHidden = false;
        const auto [everything, allDraws] = drawn();
        RenderSystem::skipHidden = true;
        EXPECT_TRUE(skipped == everything) << (opaque ? "opaque" : "see-through") << ": the frames differ";
        if (opaque)
            EXPECT_EQ(skippedDraws, allDraws - 1) << "the picture under the backdrop is left out";
        else
            EXPECT_EQ(skippedDraws, allDraws) << "nothing is left out";
    }
}
