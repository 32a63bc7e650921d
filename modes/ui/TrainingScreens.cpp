/*
 * Holds the builders of the three training screens and registers them as templates under their
 * paths. A builder makes the whole object tree in code, adds the view component to the root, wires
 * the buttons to that view's methods and returns the root. The child names given here are part of
 * a contract: registerTemplates declares the same names as paths. The two pop-ups share one
 * sorting order and zoom in on the real clock, while the entry screen sits on its own order and
 * slides in.
 */
#include "modes/ui/TrainingScreens.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/start/MenuKit.h"
#include "core/ui/start/StartArt.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/BullEyeArt.h"
#include "modes/ui/BullEyeIntroView.h"
#include "modes/ui/CoinKickView.h"

using namespace eng::ui;
using core::viewRoot;
using core::wire;
using eng::Color;
using eng::Object;
using eng::Vec2;

namespace {

// Places a text and takes it out of raycasts, then returns it so that a caller can go on with
// bestFit in the same statement. Without a pivot argument the value of -1 goes on to
// RectTransform::place, which settles the pivot itself.
Text* place(Text* t, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {-1, -1}) {
    t->getComponent<RectTransform>()->place(anchor, pos, size, pivot);
    t->raycastTarget = false;
    return t;
}

/** A gold coin: a disc with a darker rim. */
Object* coinIcon(Object* parent, const std::string& name, float size) {
    Image* c = Style::image(parent, name, Palette::accent, Style::circle());
    c->raycastTarget = false;
    Image* inner = Style::image(&c->object(), "inner", Color::hex(0xf59e0b), Style::circle());
    // The inner disc is about two thirds of the coin: a size of 60 gives 39.6, which leaves a rim
    // of roughly 10 units all round.
    inner->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {size * 0.66f, size * 0.66f});
    inner->raycastTarget = false;
    // Only the size is set here; the position is left to the caller, which places the returned
    // object.
    c->getComponent<RectTransform>()->setSizeDelta({size, size});
    return &c->object();
}

// ---------------------------------------------------------------- the entry screen

Object* buildCoinKickView(Object* parent) {
    // Builds the entry screen in two parts that move separately: the information panel slides in
    // from the right, the play buttons from below. The view component is added first and gets its
    // texts and buttons once they exist.
    Object* root = viewRoot("CoinKickView", TrainingScreens::ENTRY_ORDER, parent);
    auto* view = root->addComponent<CoinKickView>();
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 170}, {640, 760});
    Object* p = &panel->object();
    p->addComponent<UISlideEffect>()->showEffect = SlideDirection::rightToLeft;
    // Children are placed by their centres, measured down from the panel's top.
    const Vec2 top{0.5f, 1}, centre{0.5f, 0.5f};
    // The offsets are centres, so a row covers its offset plus and minus half its height. The icon
    // fills 40 to 190 units below the panel's top, the title 206 to 270, the description 280 to
    // 404. Changing a height moves both edges, so check the rows on either side.
    Image* target = Style::image(p, "icon", Color::white(), BullEyeArt::targetIcon());
    target->getComponent<RectTransform>()->place(top, {0, -115}, {150, 150}, centre);
    target->raycastTarget = false;
    Text* title = MenuKit::keyedText(p, "title", "coinKickTitle", TypeSize::title, Palette::accent,
                                     eng::TextAnchor::MiddleCenter, true);
    // The wording comes from a key and its length isn't known here, so bestFit adapts the letters
    // to the fixed box.
    place(title, top, {0, -238}, {560, 64}, centre)->bestFit = true;
    Text* desc = MenuKit::keyedText(p, "desc", "coinKickDesc", TypeSize::caption, Palette::textMuted);
    place(desc, top, {0, -342}, {560, 124}, centre)->bestFit = true;
    Text* next = MenuKit::keyedText(p, "nextTitle", "coinKickNext", TypeSize::caption, Palette::textMuted);
    place(next, top, {0, -440}, {560, 40}, centre);
    // Starts empty: the text is the view's to write, through the pointer handed over below.
    Text* time = Style::text(p, "timeTxt", "", TypeSize::display, Palette::text, eng::TextAnchor::MiddleCenter, true);
    place(time, top, {0, -505}, {560, 84}, centre)->bestFit = true;
    // In the count-down's place when no career is loaded.
    Text* noCareer = MenuKit::keyedText(p, "noCareerHint", "practiceNoCareer", TypeSize::body, Palette::textMuted);
    // This box covers 417 to 527 units below the top and so overlaps both the caption (420 to 460)
    // and the count-down (463 to 547). It starts hidden for that reason, and whoever shows it has
    // to hide those two.
    place(noCareer, top, {0, -472}, {560, 110}, centre)->bestFit = true;
    noCareer->object().setActive(false);
    Image* best = Style::image(p, "best", Palette::surface, Style::pill());
    best->getComponent<RectTransform>()->place(top, {0, -592}, {300, 64}, centre);
    best->raycastTarget = false;
    Text* bestTxt = Style::text(&best->object(), "bestTxt", "", TypeSize::body, Palette::accent,
                                eng::TextAnchor::MiddleCenter, true);
    bestTxt->getComponent<RectTransform>()->stretch(16, 4, 16, 4);
    bestTxt->raycastTarget = false;
    Button* board = MenuKit::keyedButton(p, "leaderboardBtn", "leaderboard", ButtonKind::Secondary, {360, 80});
    // The last row ends at 730 of the panel's 760 units, so there are 30 left below it.
    board->getComponent<RectTransform>()->place(top, {0, -690}, {360, 80}, centre);
    Button* close = MenuKit::iconButton(p, "closeBtn", MenuIcon::Close, 76, Palette::surface);
    close->getComponent<RectTransform>()->place({1, 1}, {-20, -20}, {76, 76}, {1, 1});

    Object* bottom = Style::element("bottom", root);
    // The two buttons take 100 and 96 of the 230 units, which leaves 34 for the layout group's
    // spacing. A taller button or a third one needs a taller element.
    bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 140}, {640, 230}, {0.5f, 0});
    bottom->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
    auto* col = bottom->addComponent<VerticalLayoutGroup>();
    col->spacing = Metrics::gap * 1.5f;
    col->childAlignment = eng::TextAnchor::MiddleCenter;
    Button* play = MenuKit::keyedButton(bottom, "playBtn", "coinKickPlay", ButtonKind::Primary, {560, 100});
    Button* practice = MenuKit::keyedButton(bottom, "practiceBtn", "practiceRun", ButtonKind::Secondary, {560, 96});

    // The view has to have these before it uses them, so they are set before the builder returns.
    // The other children it may need can be reached by the paths declared in registerTemplates.
    view->timeTxt = time;
    view->bestTxt = bestTxt;
    view->playBtn = play;
    view->practiceBtn = practice;
    wire(play, view, &CoinKickView::play);
    wire(practice, view, &CoinKickView::practice);
    wire(board, view, &CoinKickView::leaderboard);
    wire(close, view, &CoinKickView::close);
    // The escape key leads to the same close as the button. The callback holds a weak handle, so a
    // press that arrives after the view is gone does nothing.
    eng::Weak<CoinKickView> w(view);
    root->addComponent<BackWhenClickESC>()->callBack = [w] {
        if (CoinKickView* v = w.get()) v->close();
    };
    return root;
}

// ---------------------------------------------------------------- the result screen

Object* buildArcadeResultView(Object* parent) {
    // Builds the run's result. The dimmer is made before the panel so that it lies behind it and
    // darkens the scene, not the result.
    Object* root = viewRoot("ArcadeResultView", TrainingScreens::POPUP_ORDER, parent);
    Style::dimmer(root);
    Image* panel = Style::panel(root, "Panel");
    panel->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 30}, {620, 880});
    // The zoom runs on the real clock, so the panel still opens while game time is stopped.
    panel->object().addComponent<UIZoomEffect>()->realTime = true;
    Object* p = &panel->object();
    auto* view = root->addComponent<ArcadeResultView>();
    Text* title = MenuKit::keyedText(p, "titleTxt", "trainOver", TypeSize::title, Palette::accent,
                                     eng::TextAnchor::MiddleCenter, true);
    place(title, {0.5f, 1}, {0, -64}, {560, 70});

    Object* top = Style::element("top", p);
    top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -210}, {560, 180});
    place(MenuKit::keyedText(top, "caption", "trainGoalsCaption", TypeSize::body, Palette::textMuted), {0.5f, 1},
          {0, -4}, {520, 40});
    // The zero is a placeholder; the score and the coin amount below are found by their declared
    // paths, as neither is handed to the view here.
    Text* score = Style::text(top, "scoreTxt", "0", 110, Palette::text, eng::TextAnchor::MiddleCenter, true);
    place(score, {0.5f, 0}, {0, 0}, {520, 128});

    Image* coinRow = Style::image(p, "coin", Palette::surface, Style::roundedSmall());
    coinRow->getComponent<RectTransform>()->place({0.5f, 1}, {0, -380}, {540, 110});
    coinRow->raycastTarget = false;
    Object* coin = &coinRow->object();
    coinIcon(coin, "icon", 60)->getComponent<RectTransform>()->place({0, 0.5f}, {56, 0}, {60, 60});
    Text* coinTxt =
        Style::text(coin, "coinTxt", "0", TypeSize::display, Palette::accent, eng::TextAnchor::MiddleLeft, true);
    place(coinTxt, {0, 0.5f}, {210, 0}, {200, 90});
    // The video button is a child of the coin row, so hiding the row hides the button with it.
    Button* video = MenuKit::keyedButton(coin, "video", "videoCoins", ButtonKind::Accent, {180, 76});
    video->getComponent<RectTransform>()->place({1, 0.5f}, {-104, 0}, {180, 76});
    Text* hint = MenuKit::keyedText(p, "practiceHint", "practiceNoCoins", TypeSize::body, Palette::textMuted);
    // The hint takes the coin row's place, both at 380 units below the panel's top. This builder
    // hides neither, so the choice between them is left to the view.
    place(hint, {0.5f, 1}, {0, -380}, {540, 100})->bestFit = true;

    Object* btns = Style::element("btns", p);
    // The height is exactly three rows and two gaps. With height H and gap G, the first row covers
    // 0 to H, the second H + G to 2H + G, and the last, pinned to the bottom edge, 2H + 2G to 3H +
    // 2G. Another row means changing the height as well.
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {540, 3 * Metrics::buttonHeight + 2 * Metrics::gap},
                                               {0.5f, 0});
    Button* cont =
        MenuKit::keyedButton(btns, "continueBtn", "continue", ButtonKind::Primary, {540, Metrics::buttonHeight});
    cont->getComponent<RectTransform>()->place({0.5f, 1}, {0, 0}, {540, Metrics::buttonHeight}, {0.5f, 1});
    Button* menu =
        MenuKit::keyedButton(btns, "menuBtn", "mainMenu", ButtonKind::Secondary, {540, Metrics::buttonHeight});
    menu->getComponent<RectTransform>()->place({0.5f, 1}, {0, -(Metrics::buttonHeight + Metrics::gap)},
                                               {540, Metrics::buttonHeight}, {0.5f, 1});
    // The last row holds two buttons of 262 units, pinned to the left and right edges; of the 540
    // units that leaves 16 between them.
    Button* upload =
        MenuKit::keyedButton(btns, "uploadBtn", "uploadScore", ButtonKind::Secondary, {262, Metrics::buttonHeight});
    upload->getComponent<RectTransform>()->place({0, 0}, {0, 0}, {262, Metrics::buttonHeight}, {0, 0});
    Button* board = MenuKit::keyedButton(btns, "leaderboardBtn", "leaderboard", ButtonKind::Secondary,
                                         {262, Metrics::buttonHeight});
    board->getComponent<RectTransform>()->place({1, 0}, {0, 0}, {262, Metrics::buttonHeight}, {1, 0});

    wire(cont, view, &ArcadeResultView::onContinue);
    wire(menu, view, &ArcadeResultView::onMenu);
    wire(upload, view, &ArcadeResultView::uploadScore);
    wire(board, view, &ArcadeResultView::showLeaderboard);
    wire(video, view, &ArcadeResultView::onAd);
    return root;
}

// ---------------------------------------------------------------- the curved-path intro

Object* buildBullEyeIntroView(Object* parent) {
    // Starts from the menu kit's pop-up, which brings the root, the panel, the title and the close
    // button, and adds the icon, the text and the confirm button.
    MenuKit::Popup pop = MenuKit::popup(parent, "BullEyeIntroView", "bullEyeIntroTitle", {600, 640});
    // Replaces the order the kit chose, so that this pop-up sorts with the result screen among the
    // kick scene's pop-ups.
    pop.root->getComponent<Canvas>()->sortingOrder = TrainingScreens::POPUP_ORDER;
    if (auto* z = pop.panel->getComponent<UIZoomEffect>()) z->realTime = true;  // the game stands still behind it
    auto* view = pop.root->addComponent<BullEyeIntroView>();
    Image* icon = Style::image(pop.panel, "icon", Color::white(), BullEyeArt::targetIcon());
    icon->getComponent<RectTransform>()->place({0.5f, 1}, {0, -230}, {150, 150});
    icon->raycastTarget = false;
    place(MenuKit::keyedText(pop.panel, "Text", "bullEyeIntro", TypeSize::body, Palette::textMuted), {0.5f, 0},
          {0, 210}, {520, 150})
        ->bestFit = true;
    Button* ok = MenuKit::keyedButton(pop.panel, "okBtn", "alertOk", ButtonKind::Primary, {300, Metrics::buttonHeight});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 56}, {300, Metrics::buttonHeight});
    // Both buttons run the same close, so whatever follows the intro doesn't depend on which one
    // was pressed.
    wire(ok, view, &BullEyeIntroView::close);
    wire(pop.closeBtn, view, &BullEyeIntroView::close);
    return pop.root;
}

}  // namespace

// Has to run before any of these screens is instantiated by its path. Each declared path follows
// the names given in the builder: "bottom/playBtn" is the button named playBtn under the element
// named bottom. Rename or move a child there and its path here has to change too.
void TrainingScreens::registerTemplates() {
    eng::Templates::add("ui/league/CoinKickView", buildCoinKickView);
    ViewPaths::declare("ui/league/CoinKickView", {"Panel", "bottom", "Panel/nextTitle", "Panel/timeTxt",
                                                  "Panel/noCareerHint", "Panel/best/bestTxt", "Panel/leaderboardBtn",
                                                  "Panel/closeBtn", "bottom/playBtn", "bottom/practiceBtn"});
    eng::Templates::add("ui/ArcadeResultView", buildArcadeResultView);
    ViewPaths::declare(
        "ui/ArcadeResultView",
        {"Panel/coin/coinTxt", "Panel/top/scoreTxt", "Panel/coin/video", "Panel/btns/uploadBtn", "Panel/practiceHint",
         "Panel/coin", "Panel/btns/continueBtn", "Panel/btns/menuBtn", "Panel/btns/leaderboardBtn"});
    eng::Templates::add("ui/BullEyeIntroView", buildBullEyeIntroView);
    ViewPaths::declare("ui/BullEyeIntroView", {"Panel/okBtn", "Panel/closeBtn"});
}
