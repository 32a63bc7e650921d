/*
 * Builds a small world far from the pitch, films it into a texture shown on the HUD, and turns a
 * tap on that picture into the contact point of the kick. update maps the tap through
 * screenToPanel, stores the point on the panel and in GameSession, and schedules DisableSelf and
 * shoot; if the close-up ball leaves first, it sends the real ball on with zero power instead. Aim
 * and power come from GameSession when the kick is made. Two smaller components stand apart from
 * the panel: one turns a body over several frames, the other runs a timing value to and fro.
 */
#include "kickscene/scene/TouchBallPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/BigBall.h"
#include "kickscene/scene/KickInputArt.h"
#include "kickscene/scene/Shoot.h"

#include <cmath>
#include <functional>

using eng::Vec3;

namespace {
/** Sorting order of the panel's canvas (over the kick scene's HUD). */
constexpr int PANEL_ORDER = 400;
/** Radius of the close-up ball's sprite at scale 1, panel units. */
constexpr float BALL_SPRITE_SIZE = 1.5f;

// Goes down through the children, since the panel's camera draws by each object's own layer.
void setPanelLayer(eng::Object* o, int layer) {
    o->layer = layer;
    for (int i = 0; i < o->childCount(); ++i) setPanelLayer(o->child(i), layer);
}

eng::Object* panelSprite(eng::Object* parent, const std::string& name, std::shared_ptr<eng::Texture> tex,
                         eng::Vec2 size, eng::Color color, Vec3 local) {
    eng::Object* o = eng::Object::create(name, parent);
    o->transform().setLocalPosition(local);
    auto* r = o->addComponent<eng::SpriteRenderer>();
    r->texture = std::move(tex);
    r->size = size;
    r->color = color;
    return o;
}
}  // namespace

eng::Object* TouchBallPanel::build(eng::Object* parent) {
    eng::Object* root = eng::Object::create("TouchBallPanel", parent);
    root->transform().setPosition({WORLD_X, 0, 0});
    int layer = eng::Physics::defineLayer("touchBallPanel");
    eng::Object* camObj = eng::Object::create("Camera", root);
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = VIEW_HALF_HEIGHT;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 30;
    cam->depth = -100;  // drawn before the HUD shows it
    cam->targetTexture = std::make_shared<eng::RenderTexture>(TEX_W, TEX_H);
    cam->backgroundColor = eng::Color::hex(0x0f1c33);
    if (layer >= 0) cam->cullingMask = eng::Layers::mask(layer);
    // The view is 3 units high and 3 * 720 / 440 = 4.9 wide, with the floor line at y = -1.2.
    // TEX_W is cast first so that the division is not done in integers.
    const float camH = 2 * VIEW_HALF_HEIGHT, camW = camH * static_cast<float>(TEX_W) / TEX_H;
    const float bottom = -0.4f * camH;
    // The backdrop: its grass strip (the lower fifth) ends at the floor.
    float backH = camH, backW = camW * 1.02f;
    // The camera looks along +z from -10, so a smaller z is nearer: backdrop 2, floor 1.9, shadow
    // 0.05, ball 0, hit ring -0.1.
    panelSprite(root, "backdrop", KickInputArt::backdrop(), {backW, backH}, eng::Color::white(),
                {0, bottom + backH * 0.5f - 0.2f * backH + 0.0f, 2});
    panelSprite(root, "floor", eng::Texture::white(), {backW, camH}, eng::Color::hex(0x24703a),
                {0, bottom - camH * 0.5f, 1.9f});
    eng::Object* shadow =
        panelSprite(root, "shadow", eng::Texture::radialBlob(64, 0.2f), {BALL_SPRITE_SIZE * 0.95f, 0.28f},
                    eng::Color(0, 0, 0, 0.45f), {0, bottom, 0.05f});
    eng::Object* ball = eng::Object::create("ball", root);
    panelSprite(ball, "sprite", KickInputArt::closeBall(), {BALL_SPRITE_SIZE, BALL_SPRITE_SIZE}, eng::Color::white(),
                {});
    auto* bb = ball->addComponent<BigBall>();
    bb->cam = cam;
    bb->shadow = shadow;
    eng::Object* hit =
        panelSprite(root, "hitPoint", KickInputArt::ring(), {0.42f, 0.42f}, eng::Color::hex(0xff4a3d), {0, 0, -0.1f});
    panelSprite(hit, "dot", eng::Texture::radialBlob(32, 0.6f), {0.14f, 0.14f}, eng::Color::hex(0xff4a3d), {});
    hit->setActive(false);
    // Runs after the last sprite is made, because an object added later would keep its own layer
    // and be missed by the camera's culling mask.
    if (layer >= 0) setPanelLayer(root, layer);
    // The HUD picture of the panel's view, across the lower part of the screen.
    // A root of its own (a canvas under the panel's far-away world would be drawn off the screen);
    // the panel shows, hides and destroys it with itself.
    eng::ui::Canvas* canvas = eng::ui::Style::canvas("TouchBallPanelUI", PANEL_ORDER);
    canvas->object().addComponent<BaseCanvas>()->playSound = false;
    eng::ui::Image* frame = eng::ui::Style::image(&canvas->object(), "frame", eng::Color::hex(0xffffff), nullptr);
    // Six units taller than the view and made before it, so it shows as a thin strip along the
    // view's top edge.
    frame->getComponent<eng::ui::RectTransform>()->place({0.5f, 0}, {0, 0}, {720, UI_HEIGHT + 6}, {0.5f, 0});
    frame->raycastTarget = false;
    eng::Object* imgObj = eng::ui::Style::element("view", &canvas->object());
    imgObj->getComponent<eng::ui::RectTransform>()->place({0.5f, 0}, {0, 0}, {720, UI_HEIGHT}, {0.5f, 0});
    auto* img = imgObj->addComponent<eng::ui::RawImage>();
    img->texture = cam->targetTexture;
    // Taps on the panel must not reach the pitch's own inputs.
    img->raycastTarget = true;
    auto* panel = root->addComponent<TouchBallPanel>();
    panel->_image = img;
    panel->_ui = &canvas->object();
    return root;
}

// The names must match those given in build; update gives up each frame while the ball is not
// found.
void TouchBallPanel::awake() {
    if (eng::Object* c = object().find("Camera")) _cam = c->getComponent<eng::Camera>();
    _ball = object().find("ball");
}

void TouchBallPanel::start() {
    _startFrame = static_cast<int>(eng::Time::frameCount());
}

void TouchBallPanel::onEnable() {
    if (eng::Object* h = object().find("hitPoint")) h->setActive(false);
    clickedBall = false;
    if (eng::Object* ui = _ui.get()) ui->setActive(true);
}

void TouchBallPanel::onDisable() {
    if (eng::Object* ui = _ui.get()) ui->setActive(false);
}

void TouchBallPanel::onDestroy() {
    if (eng::Object* ui = _ui.get()) eng::Object::destroy(ui);
}

// Reads the contact point from GameSession, not the panel's own touchPoint, so the session must be
// given the point first.
bool TouchBallPanel::isCurveShoot() const {
    GameSession* s = GameSession::instance.get();
    eng::Object* holder = s ? s->HoldingBallTeamMate() : nullptr;
    return holder && screenLinks().isCurveShot(*holder, s->touchPoint.x);
}

// Only the camera stops at once; the object lives on for DESTROY_DELAY, and onDestroy then takes
// the HUD canvas with it.
void TouchBallPanel::DisableSelf() {
    if (eng::Camera* c = _cam.get()) c->setEnabled(false);
    eng::Object::destroy(&object(), DESTROY_DELAY);
}

void TouchBallPanel::shoot() {
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    s->playerControlTime += 1;
    if (eng::Object* b = KickSceneObjects::ball())
        if (Shoot* sh = b->getComponent<Shoot>()) sh->shoot(s->shootDir, s->powerPercent, touchPoint);
}

// Finds where the point lies within the HUD image as fractions from its c[0] corner, then asks the
// camera for the same fractions of its view: the image's middle (0.5, 0.5) gives the panel's
// centre. Points outside the image are not clamped. Without an image, camera or area the result is
// the world origin, far from the ball at WORLD_X, so the tap counts as a miss.
Vec3 TouchBallPanel::screenToPanel(eng::Vec2 p) const {
    eng::ui::RawImage* img = _image.get();
    eng::Camera* cam = _cam.get();
    if (!img || !cam) return {};
    eng::Vec2 c[4];
    img->getComponent<eng::ui::RectTransform>()->worldCorners(c);
    float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
    if (w <= 0 || h <= 0) return {};
    float u = (p.x - c[0].x) / w, v = (p.y - c[0].y) / h;
    // The depth of 10 reaches from the camera at z = -10 to the ball's plane at z = 0.
    Vec3 world = cam->viewportToWorldPoint({u, v, 10});
    return world;
}

void TouchBallPanel::update() {
    // With start in frame 100, frame 105 is the first one handled. After a hit, clickedBall also
    // keeps the isOut branch from sending a second kick.
    if (static_cast<int>(eng::Time::frameCount()) - _startFrame <= IGNORED_FRAMES || clickedBall) return;
    GameSession* s = GameSession::instance.get();
    eng::Object* ballObj = _ball.get();
    BigBall* bb = ballObj ? ballObj->getComponent<BigBall>() : nullptr;
    if (!s || !bb) return;
    if (bb->isOut) {
        s->dontCatchBall = true;
        if (eng::Object* b = KickSceneObjects::ball())
            if (Shoot* sh = b->getComponent<Shoot>()) sh->shoot(s->shootDir, 0, {0, 0});
        // onDisable hides the HUD canvas along with the panel.
        object().setActive(false);
        return;
    }
    if (!eng::Input::getMouseButtonDown(0)) return;
    Vec3 w = screenToPanel(eng::Input::mousePosition());
    Vec3 d = w - ballObj->transform().position();
    _deltaPos = {d.x, d.y, 0};
    // A tap beside the ball changes nothing, so the user can try again until the ball is out.
    if (_deltaPos.magnitude() > bb->ballRadius) return;
    if (eng::Object* h = object().find("hitPoint")) {
        h->setActive(true);
        h->transform().setPosition({w.x, w.y, transform().position().z - 0.1f});
        h->transform().setLocalScale(Vec3::one() * 0.6f);
        eng::Tweens::scale(h->transform(), Vec3::one(), 0.25f).setEase(eng::Ease::OutBack);
    }
    eng::Weak<TouchBallPanel> self(this);
    eng::Tweens::delayedCall(this, DISABLE_DELAY, [self] {
        if (TouchBallPanel* p = self.get()) p->DisableSelf();
    });
    // The kick at 0.45 s must come before the panel's destruction at 0.3 + 0.2 = 0.5 s; later than
    // that, self would be empty and no kick would follow.
    eng::Tweens::delayedCall(this, SHOOT_DELAY, [self] {
        if (TouchBallPanel* p = self.get()) p->shoot();
    });
    bb->setEnabled(false);
    clickedBall = true;
    SoundManager::playSound(&SoundManager::clickBall);
    // Dividing by the radius keeps the point within the unit circle: with a radius of 0.75, a tap
    // 0.3 right and 0.15 below the centre gives (0.4, -0.2).
    touchPoint = {_deltaPos.x / bb->ballRadius, _deltaPos.y / bb->ballRadius};
    s->touchPoint = touchPoint;
    // Comes after the session has its touchPoint, which isCurveShoot reads; a true result also
    // means there is a holder to dereference.
    if (isCurveShoot()) screenLinks().setUpCurveShot(*s->HoldingBallTeamMate());
}

void TurnBackKickHelper::update() {
    targetDir.y = 0;
    // A direction with no horizontal part gives no heading to turn to, so the helper leaves the
    // body as it is.
    if (targetDir.sqrMagnitude() < 1e-8f) {
        eng::Object::destroy(this);
        return;
    }
    eng::Quat want = eng::Quat::lookRotation(targetDir.normalized());
    // Each frame covers a fifth of the angle left, whatever the frame time. Under an unturned
    // parent, 90 degrees shrinks to 72, 57.6 and so on, to 9.7 in the tenth frame, where the rest
    // is snapped.
    eng::Quat q = eng::Quat::slerp(transform().localRotation(), want, 0.2f);
    Vec3 f = q * Vec3::forward();
    f.y = 0;
    if (f.sqrMagnitude() > 1e-8f) transform().setLocalRotation(eng::Quat::lookRotation(f.normalized()));
    ++frame;
    Vec3 now = transform().forward();
    now.y = 0;
    if (Vec3::angle(now, targetDir) < 10 || frame > MAX_FRAMES) {
        transform().setLocalRotation(want);
        eng::Object::destroy(this);
    }
}

// The good zone is centred on 0.5 with both ends included: a goodRatio of 0.5 accepts 0.25 to
// 0.75.
bool TouchBallSilder::isSuccess() const {
    return value >= 0.5f - goodRatio / 2 && value <= 0.5f + goodRatio / 2;
}

// Setting finished stops update, so the value judged here stays put.
bool TouchBallSilder::checkSuccess() {
    finished = true;
    return isSuccess();
}

void TouchBallSilder::start() {
    if (eng::Object* a = aniObj.get()) a->setActive(false);
    if (eng::Object* g = goodZone.get()) {
        Vec3 s = g->transform().localScale();
        g->transform().setLocalScale({goodRatio, s.y, s.z});
    }
}

void TouchBallSilder::update() {
    if (finished) return;
    // At spd 1 a full crossing takes one second; any overshoot is cut off at the end before the
    // direction flips.
    value += (isToRight ? 1 : -1) * spd * eng::Time::deltaTime();
    if (value >= 1) {
        value = 1;
        isToRight = false;
    } else if (value <= 0) {
        value = 0;
        isToRight = true;
    }
}
