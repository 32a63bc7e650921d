/*
 * Builds the replay screen, its three cameras and the kick burst in code, and connects them to
 * ReplayUI and ReplayManager. registerTemplates must run before build, because build creates the
 * screen by its template name. The screen's controls call ReplayUI through weak handles, and build
 * then gives ReplayUI the cameras and the manager. registerLinks puts the entry points into the
 * shared screen links, through which other code opens the library, builds the screen and feeds or
 * stops the recorder.
 */
#include "replay/ui/ReplayScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/TText.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "kickscene/scene/hints/SceneHints.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/ReplayCamBack.h"
#include "replay/ui/ReplayCamForward.h"
#include "replay/ui/ReplayCamTop.h"
#include "replay/ui/ReplayManager.h"
#include "replay/ui/ReplayUI.h"
#include "replay/ui/ReplayView.h"
#include "replay/ui/ReplayWidgets.h"
#include "replay/ui/ScreenScanLine.h"
#include "replay/ui/ScreenShotFrame.h"
#include "replay/ui/cloud/CloudScreensBuilder.h"
#include "services/ui/ShareScreenShotView.h"

using namespace eng;
using namespace eng::ui;

namespace {

/** The replay screen's canvas order: over the kick scene's controls (which are off in replays). */
constexpr int SCREEN_ORDER = 40;
/** Side of the round buttons, canvas units. */
constexpr float ROUND = 92;

Button* roundIcon(Object* parent, const std::string& name, ReplayIcon icon, Color fill) {
    return ReplayWidgets::roundButton(parent, name, ReplayArt::icon(icon), ROUND, fill);
}

// Binds a click to a ReplayUI member function. The weak handle is resolved at each click, so a
// click after the screen is gone does nothing.
template <class F>
void wireButton(Button* b, ReplayUI* ui, F f) {
    Weak<ReplayUI> w(ui);
    b->onClick.add(
        [w, f] {
            if (ReplayUI* u = w.get()) (u->*f)();
        },
        LifeRef(ui));
}

Object* buildScreen(Object* parent) {
    Canvas* c = Style::canvas("ReplayUI", SCREEN_ORDER);
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    auto* ui = root->addComponent<ReplayUI>();
    ui->playSprite = ReplayArt::icon(ReplayIcon::Play);
    ui->pauseSprite = ReplayArt::icon(ReplayIcon::Pause);
    Object* panel = Style::element("Panel", root);
    RectTransform::of(panel)->stretch();

    // The top: close, and the "replay" mark.
    Button* close = MenuKit::iconButton(panel, "closeBtn", MenuIcon::Close, 84, Palette::surface);
    RectTransform::of(&close->object())->place({0, 1}, {28, -28}, {84, 84}, {0, 1});
    Image* mark = Style::image(panel, "mark", Color(0.043f, 0.094f, 0.149f, 0.72f), Style::pill());
    RectTransform::of(&mark->object())->place({1, 1}, {-28, -36}, {220, 68}, {1, 1});
    mark->raycastTarget = false;
    Image* dot = Style::image(&mark->object(), "dot", Palette::danger, Style::circle());
    RectTransform::of(&dot->object())->place({0, 0.5f}, {26, 0}, {22, 22}, {0.5f, 0.5f});
    dot->raycastTarget = false;
    Text* label = MenuKit::keyedText(&mark->object(), "Text", "replayMark", TypeSize::caption, Palette::text,
                                     TextAnchor::MiddleCenter, true);
    // The dot is centred at 26 and 22 wide, so it ends at 37; the left inset of 44 keeps the text
    // clear of it.
    RectTransform::of(&label->object())->stretch(44, 0, 12, 0);

    // The right column: screenshot, save, upload, like.
    Object* btns = Style::element("btns", panel);
    // The height holds four buttons and three gaps of 20: 4 * 92 + 60 = 428. The loop below places
    // them at 0, 112, 224 and 336, and the last ends at 428. Another button needs a taller column.
    RectTransform::of(btns)->place({1, 0.5f}, {-28, 80}, {ROUND, ROUND * 4 + 60}, {1, 0.5f});
    struct Side {
        const char* name;
        ReplayIcon icon;
        Color fill;
        void (ReplayUI::*fn)();
    };
    // The order here is the order on screen from top to bottom. The names become child object
    // names and must match the paths declared in registerTemplates.
    const Side side[] = {{"shotBtn", ReplayIcon::Shot, Palette::surface, &ReplayUI::onScreenShot},
                         {"saveBtn", ReplayIcon::Save, Palette::primary, &ReplayUI::onSave},
                         {"uploadBtn", ReplayIcon::Upload, Palette::info, &ReplayUI::onUpload},
                         {"likeBtn", ReplayIcon::Like, Palette::danger, &ReplayUI::likeReplay}};
    float y = 0;
    for (const Side& s : side) {
        Button* b = roundIcon(btns, s.name, s.icon, s.fill);
        RectTransform::of(&b->object())->place({0.5f, 1}, {0, -y}, {ROUND, ROUND}, {0.5f, 1});
        wireButton(b, ui, s.fn);
        y += ROUND + 20;
        // Compared as strings, since comparing the const char pointers would compare addresses. A
        // name changed only in the table would leave the matching ReplayUI handle empty without
        // any error.
        if (std::string(s.name) == "saveBtn") ui->saveBtn = b;
        if (std::string(s.name) == "uploadBtn") ui->uploadBtn = b;
        if (std::string(s.name) == "likeBtn") ui->likeBtn = b;
    }

    // The bottom: play / pause and the timeline.
    Image* bottom = Style::image(panel, "bottom", Color(0.043f, 0.094f, 0.149f, 0.78f), Style::pill());
    RectTransform::of(&bottom->object())->place({0.5f, 0}, {0, 40}, {660, 120}, {0.5f, 0});
    // The 120 is the bar's height set just above; change both together.
    bottom->pixelsPerUnitMultiplier = Metrics::buttonHeight / 120;
    bottom->raycastTarget = false;
    Button* play = roundIcon(&bottom->object(), "playBtn", ReplayIcon::Pause, Palette::primary);
    RectTransform::of(&play->object())->place({0, 0.5f}, {16, 0}, {ROUND, ROUND}, {0, 0.5f});
    wireButton(play, ui, &ReplayUI::onClickPause);
    ui->playBtn = play;
    Object* timeline = Style::element("timeline", &bottom->object());
    // The play button spans 16 to 108, so a left inset of 130 leaves 22 units before the timeline.
    RectTransform::of(timeline)->stretch(130, 28, 36, 28);
    Slider* show = Style::slider(timeline, "showSlider", 0, 1);
    RectTransform::of(&show->object())->stretch();
    // This slider only displays the position. With its graphics out of raycasts as well, it cannot
    // take a drag meant for the control slider.
    show->interactable = false;
    for (Graphic* g : show->object().getComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
    ui->showSlider = show;
    // The control timeline lies over it, invisible, and takes the drags.
    Slider* control = Style::slider(timeline, "controlSlider", 0, 1);
    // Negative insets extend the touch area 16 units above and below the visible timeline: 96
    // units high instead of 64.
    RectTransform::of(&control->object())->stretch(0, -16, 0, -16);
    for (Graphic* g : control->object().getComponentsInChildren<Graphic>(true)) g->color = Color(1, 1, 1, 0.001f);
    // The state tints are as faint as the graphics, so pressing or disabling the slider does not
    // make it show up.
    control->colors.pressed = control->colors.normal = control->colors.disabled = Color(1, 1, 1, 0.001f);
    control->object().addComponent<ReplayTimelineDrag>()->ui = ui;
    ui->controlSlider = control;

    // The one-time hint that a tap on the pitch switches the camera.
    Image* hint = Style::image(panel, "camHint", Color(0.043f, 0.094f, 0.149f, 0.72f), Style::pill());
    // The bottom bar reaches from 40 to 160, so the hint at 196 floats 36 units above it.
    RectTransform::of(&hint->object())->place({0.5f, 0}, {0, 196}, {560, 70}, {0.5f, 0});
    hint->raycastTarget = false;
    Image* camIcon = Style::image(&hint->object(), "icon", Palette::accent, ReplayArt::icon(ReplayIcon::Camera));
    RectTransform::of(&camIcon->object())->place({0, 0.5f}, {34, 0}, {44, 44}, {0.5f, 0.5f});
    camIcon->raycastTarget = false;
    Text* hintText = MenuKit::keyedText(&hint->object(), "Text", "switchReplayCam", TypeSize::caption, Palette::text);
    RectTransform::of(&hintText->object())->stretch(64, 0, 16, 0);
    hint->object().addComponent<SwithReplayCamHint>();

    Weak<ReplayUI> w(ui);
    // The back key takes the same path as the close button, so both leave through
    // ReplayUI::onClose.
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (ReplayUI* u = w.get()) u->onClose();
    };
    wireButton(close, ui, &ReplayUI::onClose);
    return root;
}

/** The kick burst: sparks and a puff at the ball. */
Object* buildShootEffect(Object* parent) {
    Object* o = Object::create("ShootEffect", parent);
    auto* ps = o->addComponent<ParticleSystem>();
    ps->duration = 0.6f;
    // All 26 particles start at once, and the longest lifetime, 0.55 s, ends within the 0.6 s
    // duration.
    ps->bursts = {{0, 26}};
    ps->shape = EmitShape::Sphere;
    ps->radius = 0.12f;
    ps->startLifetime = {0.25f, 0.55f};
    ps->startSpeed = {2.5f, 6.0f};
    ps->startSize = {0.18f, 0.4f};
    ps->drag = 2.5f;
    ps->endSizeFactor = 0.2f;
    ps->texture = ReplayArt::spark();
    ps->additive = true;
    ps->startColor = Gradient(Color::hex(0xfff3c4), Color::hex(0xffc83d));
    ps->colorOverLifetime = Gradient(Color::white(), Color(1, 1, 1, 0));
    return o;
}

// Makes a switchable replay camera with its own light and scan-line effect. C must be a component
// with a light member that accepts the light's object. All the cameras made here carry the
// "MainCamera" tag, so build switches each off until one is chosen.
template <class C>
C* makeCam(Object* rig, const char* name, const Vec3& pos, const Quat& rot, uint32_t mask) {
    Object* o = Object::create(name, rig);
    o->tag = "MainCamera";
    o->transform().setPositionAndRotation(pos, rot);
    auto* cam = o->addComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 16;
    cam->nearClipPlane = 0.3f;
    cam->farClipPlane = 1000;
    cam->backgroundColor = Color::hex(0x1d2b45);
    cam->cullingMask = mask;
    Object* light = Object::create("light", o);
    light->addComponent<Light>()->intensity = 1.0f;
    light->transform().setRotation(Quat::lookRotation(Vec3(-0.35f, -1.0f, 0.55f).normalized()));
    ScreenScanLine::addTo(*o);
    auto* c = o->addComponent<C>();
    c->light = light;
    return c;
}

}  // namespace

void ReplayScreenBuilder::registerTemplates() {
    Templates::add("ui/replay/ReplayUI", buildScreen);
    // These paths repeat the object names given in buildScreen; renaming or moving a control there
    // means changing its path here too.
    ViewPaths::declare("ui/replay/ReplayUI",
                       {"Panel/closeBtn", "Panel/btns/shotBtn", "Panel/btns/saveBtn", "Panel/btns/uploadBtn",
                        "Panel/btns/likeBtn", "Panel/bottom/playBtn", "Panel/bottom/timeline/showSlider",
                        "Panel/bottom/timeline/controlSlider", "Panel/camHint"});
    Templates::add(ReplayManager::SHOOT_EFFECT, buildShootEffect);
    ScreenShotFrame::registerTemplate();
    CloudScreensBuilder::registerTemplates();
}

void ReplayScreenBuilder::build(Object* ball) {
    auto* manager = Object::create("ReplayManager")->addComponent<ReplayManager>();
    // The replay cameras draw what the gameplay cameras draw.
    uint32_t mask = 0xFFFFFFFFu;
    // Starts from all layers and clears the bit of each named one. An unknown layer gives a
    // negative index and is skipped, leaving the mask as it was.
    for (const char* layer : {"effect", "touchBallPanel"})
        if (int l = Physics::nameToLayer(layer); l >= 0) mask &= ~Layers::mask(l);
    Object* rig = Object::create("ReplayCameras");
    // Back and forward face each other along z, both tilted 27.5 degrees down; top looks straight
    // down.
    auto* back = makeCam<ReplayCamBack>(rig, "ReplayCamBack", {0, 40, 100}, Quat::euler(27.5f, 180, 0), mask);
    auto* forward = makeCam<ReplayCamForward>(rig, "ReplayCamForward", {0, 40, 0}, Quat::euler(27.5f, 0, 0), mask);
    auto* top = makeCam<ReplayCamTop>(rig, "ReplayCamTop", {0, 60, 20}, Quat::euler(90, 0, 0), mask);
    Object* screen = Templates::instantiate("ui/replay/ReplayUI");
    // Without a screen the cameras are still created and switched off, but no camera list or
    // manager is handed over.
    ReplayUI* ui = screen ? screen->getComponent<ReplayUI>() : nullptr;
    // This order fixes the camList indices: 0 forward, 1 back, 2 top. ReplayUI::_currentCamIndex
    // starts at 0, so forward is the first choice of a run. The list type is spelled out because
    // the three pointers have different types and could not be deduced as one.
    for (AReplayCam* c : std::initializer_list<AReplayCam*>{forward, back, top}) {
        c->targetTrans = ball;
        c->setCamOn(false);
        if (ui) ui->camList.push_back(c);
    }
    if (ui) ui->manager = manager;
}

void ReplayScreenBuilder::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.replayLibrary = [](bool autoShowAddView) { ReplayView::create(autoShowAddView); };
    links.buildReplayScreen = [](eng::Object* ball) { ReplayScreenBuilder::build(ball); };
    links.recordReplayEvent = [](const ReplayEventData& e) { ReplayManager::addEvent(e); };
    links.stopReplayRecording = [] {
        // Only raises a flag on the live manager; with no manager there is nothing to stop.
        if (ReplayManager* r = ReplayManager::instance.get()) r->recordStop = true;
    };
}
