/*
 * Builds a full-screen backdrop drawn by its own orthographic camera, and switches picture and
 * camera on or off together as scenes load. addToScene assembles the objects and leaves weak
 * handles to them in the component. When start runs, it claims the singleton slot and subscribes
 * to scene loads, and that callback then drives show and hide.
 */
#include "core/ui/UIBg.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include <cmath>

using namespace eng::ui;

/** Depth of the background camera: before every scene camera. */
static constexpr float BG_CAMERA_DEPTH = -100.0f;

namespace {
/** A night-stadium backdrop: deep navy, a floodlit glow at the top and faint mown stripes. */
std::shared_ptr<eng::Texture> makeBackdropTexture() {
    const int w = 180, h = 320;
    auto t = std::make_shared<eng::Texture>(w, h);
    const eng::Color top = eng::Color::hex(0x1b3a5c), bottom = eng::Color::hex(0x081320);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // v runs from 0 on row 0 to 1 on the last row. Squaring it keeps the lower part dark:
            // halfway up, 0.5 becomes 0.25, a quarter of the way to the top colour.
            float v = static_cast<float>(y) / static_cast<float>(h - 1);
            eng::Color c = eng::Color::lerp(bottom, top, v * v);
            // Floodlight glow near the top centre.
            float dx = (static_cast<float>(x) - w * 0.5f) / w, dy = (static_cast<float>(y) - h * 0.92f) / h;
            // The exponent is 0 at the glow's centre (x 90, y about 294), so the glow peaks at
            // 0.22 and fades with distance, faster vertically than horizontally for the same share
            // of the size.
            float glow = std::exp(-(dx * dx * 6 + dy * dy * 14)) * 0.22f;
            // Mown stripes on the lower part, very faint.
            float stripe = (v < 0.45f && ((y / 14) % 2 == 0)) ? 0.018f : 0.0f;
            c = eng::Color(c.r + glow * 0.8f + stripe * 0.4f, c.g + glow * 0.9f + stripe, c.b + glow + stripe * 0.5f,
                           1);
            t->setPixel(x, y, c);
        }
    t->name = "backdrop";
    return t;
}
}  // namespace

UIBg* UIBg::addToScene() {
    eng::Object* camObj = eng::Object::create("UIBg");
    auto* cam = camObj->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->depth = BG_CAMERA_DEPTH;
    cam->clearFlags = eng::ClearFlags::SolidColor;
    cam->backgroundColor = Palette::background;
    cam->cullingMask = 0;  // draws only its canvas
    Canvas* c = Style::canvas("bgCanvas", -1000, cam);
    c->object().transform().setParent(&camObj->transform(), false);
    eng::Object* pic = Style::element("bg", &c->object());
    pic->getComponent<RectTransform>()->stretch();
    auto* raw = pic->addComponent<RawImage>();
    // Built on the first call and shared by later ones, so the loop over 57,600 pixels runs once.
    static std::shared_ptr<eng::Texture> backdrop = makeBackdropTexture();
    raw->texture = backdrop;
    // The picture covers the whole screen, so as a raycast target it would be hit wherever the
    // pointer is.
    raw->raycastTarget = false;
    auto* u = camObj->addComponent<UIBg>();
    u->cam = cam;
    u->bg = pic;
    return u;
}

void UIBg::start() {
    // An instance that fails the claim leaves before subscribing, so it never reacts to scene
    // loads.
    if (!eng::claimPersistentInstance(this, instance)) return;
    eng::Engine::get().scenes().sceneLoaded.add(
        [this](const std::string& scene) {
            if (scene == "KickScene")
                hide();
            else
                show();
        },
        this);
}

void UIBg::show() {
    if (eng::Object* b = bg.get()) b->setActive(true);
    if (eng::Camera* c = cam.get()) c->setEnabled(true);
}

void UIBg::hide() {
    if (eng::Object* b = bg.get()) b->setActive(false);
    if (eng::Camera* c = cam.get()) c->setEnabled(false);
}
