/*
 * Builds the kick scene's on-screen controls and its pop-up views in code, from styled objects
 * with behaviour components attached. buildHud assembles the controls at once, while
 * registerTemplates only stores the view builders under path names, to be run when a template is
 * asked for. Object names tie the parts together: the paths given to ViewPaths must match the
 * names the builders hand out, so a renamed child has to be changed in both places. The small
 * helpers at the top give the pop-ups their common panel, button column and button sound.
 */
#include "kickscene/scene/AttemptUIBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/sound/BtnSound.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "kickscene/KickSceneUI.h"
#include "kickscene/scene/AttemptArt.h"
#include "kickscene/scene/ChallengeProgress.h"
#include "kickscene/scene/FakeDribblingBall.h"
#include "kickscene/scene/FakeMovingBall.h"
#include "kickscene/scene/LifePanel.h"
#include "kickscene/scene/NewRecordView.h"
#include "kickscene/scene/NextLevelView.h"
#include "kickscene/scene/PauseView.h"
#include "kickscene/scene/SlotPop.h"
#include "kickscene/scene/TouchToContinue.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "services/ui/ReviewPop.h"

#include <string>

using namespace eng::ui;
using core::viewRoot;
using core::wire;
using eng::Color;
using eng::Object;
using eng::Vec2;

namespace {

// The key is a text key resolved through LM, not the label itself. The button comes back without a
// position because its callers put it into a buttonColumn, whose layout group arranges it; the
// default width of 400 fits that column's 420.
Button* button(Object* parent, const std::string& name, const std::string& key, ButtonKind kind,
               Vec2 size = {400, Metrics::buttonHeight}) {
    Button* b = Style::button(parent, name, LM::getText(key), kind, size);
    b->object().addComponent<BtnSound>();
    return b;
}

/** A pop-up panel that zooms in (on real time: pop-ups may open while the game is frozen). */
Image* popupPanel(Object* root, Vec2 size, float y = 40) {
    Style::dimmer(root);
    Image* panel = Style::panel(root, "Panel");
    // The default y lifts the panel 40 above the screen's centre.
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, y}, size);
    panel->object().addComponent<UIZoomEffect>()->realTime = true;
    return panel;
}

// Anchored and pivoted at the panel's bottom edge, so the column starts bottom units above it and
// extends upwards. The caller works out the height: n buttons need n times buttonHeight plus n - 1
// gaps. If the buttons take up less than that, they gather at the lower end.
Object* buttonColumn(Object* panel, float bottom, float height) {
    Object* btns = Style::element("btns", panel);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, bottom}, {420, height}, {0.5f, 0});
    auto* col = btns->addComponent<VerticalLayoutGroup>();
    col->spacing = Metrics::gap;
    col->childAlignment = eng::TextAnchor::LowerCenter;
    return btns;
}

// ---------------------------------------------------------------- the controls

/** The controls' dark, see-through backing. */
constexpr Color HUD_BACK(0.04f, 0.09f, 0.15f, 0.72f);

void buildPauseBtn(Object* root) {
    Button* b = Style::button(root, "PauseBtn", "", ButtonKind::Secondary, {80, 80});
    // Anchor and pivot are both the top left corner, so the button keeps its distance of 24 from
    // both edges at any screen size.
    b->getComponent<RectTransform>()->place({0, 1}, {24, -24}, {80, 80}, {0, 1});
    // Replaces the stock button look with a dark disc. The button has to stay square for the
    // circle to be round.
    if (auto* img = b->getComponent<Image>()) {
        img->sprite = Style::circle();
        img->type = ImageType::Simple;
        img->color = HUD_BACK;
    }
    // The label was created with an empty text and is switched off, as the icon takes its place.
    if (Object* label = b->object().find("Text")) label->setActive(false);
    Image* sign = Style::image(&b->object(), "icon", Palette::text, AttemptArt::pauseSign());
    sign->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {36, 36});
    // The icon ignores touches, which leaves the disc behind it as the button's touch surface.
    sign->raycastTarget = false;
    b->object().addComponent<BtnSound>();
    wire(b, b->object().addComponent<PauseBtn>(), &PauseBtn::onPause);
}

void buildProgress(Object* root) {
    Image* bar = Style::image(root, "ChallengeProgress", HUD_BACK, Style::pill());
    bar->getComponent<RectTransform>()->place({0.5f, 1}, {-30, -28}, {312, 72}, {0.5f, 1});
    bar->raycastTarget = false;
    Object* o = &bar->object();
    Text* lv = Style::text(o, "levelTxt", "", TypeSize::heading, Palette::accent, eng::TextAnchor::MiddleCenter, true);
    // Room for a three-digit level number clear of the first dot's ring.
    lv->getComponent<RectTransform>()->place({0, 0.5f}, {54, 0}, {80, 56}, {0.5f, 0.5f});
    lv->raycastTarget = false;
    for (int i = 1; i <= 5; ++i) {
        Image* d = Style::image(o, "dot" + std::to_string(i), Color::white(), Style::circle());
        // Dot centres lie 42 apart, at 115, 157, 199, 241 and 283. The last one ends at 283 + 13 =
        // 296 inside the 312 wide bar, so a sixth dot would need a wider bar.
        d->getComponent<RectTransform>()->place({0, 0.5f}, {115 + 42.0f * static_cast<float>(i - 1), 0}, {26, 26});
        d->raycastTarget = false;
    }
    // The ring and the effect dot below both start on the first dot's centre. At 44 against 26 the
    // ring leaves 9 units free around a dot. If the first dot moves, these two positions must move
    // with it.
    Image* frame = Style::image(o, "frameEffect", Color(1, 1, 1, 0.9f), AttemptArt::ring());
    frame->getComponent<RectTransform>()->place({0, 0.5f}, {115, 0}, {44, 44});
    frame->raycastTarget = false;
    Image* fx = Style::image(o, "DotEffect", Color::white(), Style::circle());
    fx->getComponent<RectTransform>()->place({0, 0.5f}, {115, 0}, {26, 26});
    fx->raycastTarget = false;
    auto* p = o->addComponent<ChallengeProgress>();
    // Both colours are set after addComponent has returned, so code that runs while the component
    // is being added can't count on them.
    p->winColor = Palette::primary;
    p->loseColor = Palette::danger;
}

void buildLives(Object* root) {
    Object* o = Style::element("LifePanel", root);
    o->getComponent<RectTransform>()->place({1, 1}, {-24, -36}, {180, 56}, {1, 1});
    // Stretched over the whole LifePanel so that the rings inside it, given the same anchor and x
    // as the balls, land exactly on them.
    Object* anis = Style::element("Panel", o);
    anis->getComponent<RectTransform>()->stretch();
    for (int i = 1; i <= LifePanel::SLOTS; ++i) {
        // Slot 1 on the right; slots 4 and 5 stay empty (never more than 3 lives).
        float x = -26 - 56.0f * static_cast<float>(i - 1);
        // The centres lie 26, 82 and 138 left of the panel's right edge. The third ball ends at
        // 138 + 23 = 161, within the width of 180; a fourth would be centred at 194, outside it.
        Image* b = Style::image(o, "ball" + std::to_string(i), Color::white(), AttemptArt::lifeBall());
        b->getComponent<RectTransform>()->place({1, 0.5f}, {x, 0}, {46, 46});
        b->raycastTarget = false;
        Image* a = Style::image(anis, "ballAni" + std::to_string(i), Palette::accent, AttemptArt::ring());
        a->getComponent<RectTransform>()->place({1, 0.5f}, {x, 0}, {46, 46});
        a->raycastTarget = false;
        a->object().addComponent<SlotPop>();
        // The ring starts hidden and shows only once its object is switched on.
        a->object().setActive(false);
    }
    o->addComponent<LifePanel>();
}

// The outer object covers the whole screen and carries the behaviour, while the visible prompt is
// a child handed over as ui. Switching the prompt off therefore leaves the TouchToContinue
// component's own object active.
void buildContinue(Object* root) {
    Object* o = Style::element("TouchToContinue", root);
    o->getComponent<RectTransform>()->stretch();
    Object* prompt = Style::element("ReplayPrompt", o);
    prompt->getComponent<RectTransform>()->place({0.5f, 0}, {0, 160}, {520, 150}, {0.5f, 0});
    Image* panel = Style::panel(prompt, "Panel");
    panel->getComponent<RectTransform>()->stretch();
    Text* t = Style::text(&panel->object(), "Text", LM::getText("instantReplay"), TypeSize::body);
    t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {480, 50}, {0.5f, 1});
    Image* track = Style::image(&panel->object(), "track", Palette::surface, Style::pill());
    track->getComponent<RectTransform>()->place({0.5f, 0}, {0, 30}, {440, 20}, {0.5f, 0});
    // The bar lies exactly over the track, with the same anchor, offset and size, so the two must
    // be changed together. As a horizontally filled image it starts empty; a fillAmount of 0.5
    // would cover 220 of the 440 units.
    Image* fill = Style::image(&panel->object(), "loading", Palette::primary, Style::pill());
    fill->getComponent<RectTransform>()->place({0.5f, 0}, {0, 30}, {440, 20}, {0.5f, 0});
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    auto* c = o->addComponent<TouchToContinue>();
    c->ui = prompt;
    // The whole panel acts as the replay button: the component sits on the panel's own object and
    // uses the panel's image as its graphic.
    Button* replay = panel->object().addComponent<Button>();
    replay->setTargetGraphic(panel);
    wire(replay, c, &TouchToContinue::onReplay);
}

// ---------------------------------------------------------------- views

Object* buildPauseView(Object* parent) {
    Object* root = viewRoot("PauseView", AttemptUIBuilder::VIEW_ORDER, parent);
    Image* panel = popupPanel(root, {560, 640});
    Text* title = Style::text(&panel->object(), "Title", LM::getText("pausedTitle"), TypeSize::title, Palette::text,
                              eng::TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -44}, {480, 70}, {0.5f, 1});
    // Four buttons and three gaps. The title ends 114 below the top and the column starts 44 above
    // the bottom, which leaves 482 of the panel's 640 for it. A further button changes this sum
    // and perhaps the panel's height.
    Object* btns = buttonColumn(&panel->object(), 44, 4 * Metrics::buttonHeight + 3 * Metrics::gap);
    // The view is added before the buttons because wire needs a pointer to it. The buttons
    // therefore don't exist yet while addComponent runs.
    auto* v = root->addComponent<PauseView>();
    wire(button(btns, "resumeBtn", "resume", ButtonKind::Primary), v, &PauseView::onResume);
    wire(button(btns, "replayBtn", "retry", ButtonKind::Secondary), v, &PauseView::onRetry);
    wire(button(btns, "skipBtn", "skipTuto", ButtonKind::Secondary), v, &PauseView::onSkipTuto);
    wire(button(btns, "menuBtn", "mainMenu", ButtonKind::Danger), v, &PauseView::onMainMenu);
    return root;
}

Object* buildNextLevelView(Object* parent) {
    Object* root = viewRoot("NextLevelView", AttemptUIBuilder::VIEW_ORDER, parent);
    Image* panel = popupPanel(root, {600, 700});
    Text* t =
        Style::text(&panel->object(), "Text", "", TypeSize::title, Palette::text, eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0.5f, 1}, {0, -48}, {540, 80}, {0.5f, 1});
    // Lets the text adapt its size to the box, since the title is filled in later and its length
    // isn't known here.
    t->bestFit = true;
    Object* stars = Style::element("stars", &panel->object());
    stars->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, {520, 170}, {0.5f, 1});
    for (int i = 1; i <= 3; ++i) {
        // The stars stand at x -160, 0 and 160, the middle one 24 higher than its neighbours. With
        // a width of 140 they are 20 apart.
        float x = (static_cast<float>(i) - 2) * 160;
        float y = i == 2 ? 10.0f : -14.0f;
        // Each place has three layers of the same centre: a faint slot that marks an empty star,
        // the coloured star itself and a ring for the burst. Keeping the slot separate means it
        // still shows when the star is hidden.
        Image* slot = Style::image(stars, "slot" + std::to_string(i), Color(1, 1, 1, 0.14f), AttemptArt::star());
        slot->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, y}, {140, 140});
        slot->raycastTarget = false;
        Image* star = Style::image(stars, "star" + std::to_string(i), Palette::accent, AttemptArt::star());
        star->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, y}, {140, 140});
        star->raycastTarget = false;
        Image* burst =
            Style::image(stars, "starParticle" + std::to_string(i), Color(1, 0.95f, 0.6f, 0.8f), AttemptArt::ring());
        burst->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, y}, {150, 150});
        burst->raycastTarget = false;
        burst->object().addComponent<SlotPop>();
        burst->object().setActive(false);
    }
    // Counts three buttons although a fourth child, shareBtn, is added further down: that one
    // ignores the layout and so takes neither height nor gap. It has to exist all the same because
    // its path is declared in registerTemplates.
    Object* btns = buttonColumn(&panel->object(), 44, 3 * Metrics::buttonHeight + 2 * Metrics::gap);
    auto* v = root->addComponent<NextLevelView>();
    root->addComponent<ReviewPop>();
    wire(button(btns, "nextBtn", "nextPage", ButtonKind::Primary), v, &NextLevelView::onNext);
    wire(button(btns, "replayBtn", "retryPage", ButtonKind::Secondary), v, &NextLevelView::onReplay);
    wire(button(btns, "menuBtn", "mainMenu", ButtonKind::Secondary), v, &NextLevelView::onMenu);
    // Sharing has nowhere to go in this build: the path stays for the view, with nothing to press.
    Style::element("shareBtn", btns)->addComponent<LayoutElement>()->ignoreLayout = true;
    return root;
}

Object* buildTutoFinishedView(Object* parent) {
    Object* root = viewRoot("TutoFinishedView", AttemptUIBuilder::VIEW_ORDER, parent);
    Image* panel = popupPanel(root, {600, 560});
    Image* star = Style::image(&panel->object(), "star", Palette::accent, AttemptArt::star());
    star->getComponent<RectTransform>()->place({0.5f, 1}, {0, -40}, {150, 150}, {0.5f, 1});
    star->raycastTarget = false;
    Text* title = Style::text(&panel->object(), "Title", LM::getText("tutoFinishedTitle"), TypeSize::title,
                              Palette::accent, eng::TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -200}, {540, 70}, {0.5f, 1});
    Text* body =
        Style::text(&panel->object(), "Text", LM::getText("tutoFinishedText"), TypeSize::body, Palette::textMuted);
    // From the top, the star takes 40 to 190, the title 200 to 270 and this text 280 to 390. The
    // button column ends 44 above the bottom, at 516, so 126 units remain for the button and the
    // space above it.
    body->getComponent<RectTransform>()->place({0.5f, 1}, {0, -280}, {520, 110}, {0.5f, 1});
    body->bestFit = true;
    Object* btns = buttonColumn(&panel->object(), 44, Metrics::buttonHeight);
    auto* v = root->addComponent<TutoFinishedView>();
    wire(button(btns, "okBtn", "startCareer", ButtonKind::Primary), v, &TutoFinishedView::onOk);
    return root;
}

// A banner rather than a dialog: it has no dimmer and no buttons, and its panel and text both
// ignore touches, so it doesn't block the controls beneath it.
Object* buildNewRecordView(Object* parent) {
    Object* root = viewRoot("NewRecordView", AttemptUIBuilder::VIEW_ORDER, parent);
    // Relies on viewRoot having put a BaseCanvas on the root.
    root->getComponent<BaseCanvas>()->playSound = false;
    Image* panel = Style::image(root, "Panel", Color(0.04f, 0.09f, 0.15f, 0.9f), Style::pill());
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 300}, {520, 110});
    panel->raycastTarget = false;
    // Unlike popupPanel, this leaves realTime at the component's default.
    panel->object().addComponent<UIZoomEffect>();
    Text* t = Style::text(&panel->object(), "Text", LM::getText("newRecord"), TypeSize::title, Palette::accent,
                          eng::TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(20, 8, 20, 8);
    t->raycastTarget = false;
    root->addComponent<NewRecordView>();
    return root;
}

// Built as a plain element without viewRoot, so the parent has to be part of a canvas already. It
// is centred on that parent, which decides where the text appears.
Object* buildLifeAddPopUp(Object* parent) {
    Object* o = Style::element("LifeAddPopUp", parent);
    o->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {80, 50});
    Text* t = o->addComponent<Text>();
    t->setText("+1");
    t->fontSize = TypeSize::heading;
    t->color = Palette::primary;
    t->alignment = eng::TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    o->addComponent<LifeAddPopUp>()->rise = 60;
    return o;
}

/** The burst shown where a player takes the ball. */
Object* buildGetBallEffect(Object* parent) {
    Object* o = Object::create("GetBallEffect", parent);
    auto* ps = o->addComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.2f;
    // No steady stream: the particles all come from the single burst of 18 at time 0. With
    // lifetimes of at most 0.5 seconds, the effect has faded out half a second after it starts.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 18}};
    ps->shape = eng::EmitShape::Sphere;
    ps->radius = 0.15f;
    ps->startLifetime = {0.3f, 0.5f};
    ps->startSpeed = {1.5f, 3.0f};
    ps->startSize = {0.12f, 0.22f};
    // Particles shrink to a fifth of their size over their life, the largest from 0.22 to 0.044,
    // while the gradient below takes their opacity to 0. Together they let the burst die away
    // without a visible cut.
    ps->endSizeFactor = 0.2f;
    ps->startColor = eng::Gradient(Color::hex(0xffffff), Color::hex(0xffe27a));
    ps->colorOverLifetime = eng::Gradient(Color::white(), Color(1, 1, 1, 0));
    ps->additive = true;
    return o;
}

}  // namespace

// Passes on the builder functions without calling them, so no object is made here. It has to run
// before the first request for one of these paths.
void AttemptUIBuilder::registerTemplates() {
    eng::Templates::add("prefabs/FakeMovingBall", FakeMovingBall::build);
    eng::Templates::add("prefabs/FakeDribblingBall", FakeDribblingBall::build);
    eng::Templates::add("prefabs/GetBallEffect", buildGetBallEffect);
    eng::Templates::add("ui/PauseView", buildPauseView);
    eng::Templates::add("ui/NextLevelView", buildNextLevelView);
    eng::Templates::add("ui/league/TutoFinishedView", buildTutoFinishedView);
    eng::Templates::add("ui/NewRecordView", buildNewRecordView);
    eng::Templates::add("ui/LifeAddPopUp", buildLifeAddPopUp);
    // Paths are relative to the view's root. Panel and btns are named inside popupPanel and
    // buttonColumn, so renaming either there breaks the declared paths of several views at once.
    ViewPaths::declare("ui/PauseView",
                       {"Panel/btns/skipBtn", "Panel/btns/replayBtn", "Panel/btns/resumeBtn", "Panel/btns/menuBtn"});
    ViewPaths::declare("ui/NextLevelView",
                       {"Panel/Text", "Panel/stars", "Panel/stars/star1", "Panel/stars/star2", "Panel/stars/star3",
                        "Panel/stars/starParticle1", "Panel/stars/starParticle2", "Panel/stars/starParticle3",
                        "Panel/btns/nextBtn", "Panel/btns/shareBtn"});
    ViewPaths::declare("ui/league/TutoFinishedView", {"Panel/btns/okBtn"});
    ViewPaths::declare("ui/NewRecordView", {"Panel/Text"});
}

Object* AttemptUIBuilder::buildHud() {
    Canvas* c = Style::canvas("KickSceneUI", HUD_ORDER);
    Object* root = &c->object();
    // The controls' canvas makes no sound of its own when it appears; the pause button still has
    // its BtnSound.
    root->addComponent<BaseCanvas>()->playSound = false;
    buildPauseBtn(root);
    buildProgress(root);
    buildLives(root);
    buildContinue(root);
    // The training run's goal count, lives, practice mark, target bar and hint.
    screenLinks().buildTrainingHud(root);
    // Added last, so that the controls built above already exist when this component is created
    // and can be found by name.
    root->addComponent<KickSceneUI>();
    return root;
}
