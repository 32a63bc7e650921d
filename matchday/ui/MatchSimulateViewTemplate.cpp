// The live match view's template and its commentary row's, built in code
// with the element paths the view, the commentary and the tests look up.

#include "matchday/ui/MatchSimulateViewTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/DebugHooks.h"
#include "core/sound/BtnSound.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/behaviours/Motions.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/ui/ContinuePulse.h"
#include "matchday/ui/GoalRenderEffect.h"
#include "matchday/ui/MatchEventRender.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/RefreshMatchViewManager.h"
#include "simulation/MatchEventManager.h"
#include "simulation/MatchSimulator.h"

using eng::Color;
using eng::Object;
using eng::TextAnchor;
using eng::Vec2;
using namespace eng::ui;

namespace {

/** Draw order of the match view: over the career scene's views, under pop-ups. */
constexpr int VIEW_ORDER = 20;
/** Canvas units: the top card, the bottom bar and a commentary row. */
constexpr float TOP_HEIGHT = 310, BOTTOM_HEIGHT = 220, ROW_HEIGHT = 96;
/** The row card's light colour and its text. */
constexpr Color ROW_CARD = Color(0.94f, 0.96f, 0.98f, 1);
/** The tint behind an opponent's shot on a row. */
constexpr Color SHOT_TINT = Color(0.93f, 0.29f, 0.33f, 0.22f);

// Builds one row badge with its glow. Both start inactive, so a badge takes no room in the card's
// line until the row shows it.
Image* badge(Object* panel, const std::string& name, const std::shared_ptr<Sprite>& pic) {
    Image* b = Style::image(panel, name, Color::white(), pic);
    b->raycastTarget = false;
    b->preserveAspect = true;
    auto* le = b->object().addComponent<LayoutElement>();
    // The line layout reads these sizes: a visible badge takes 56 units plus the spacing of 8, so
    // the text beside it loses 64.
    le->preferredWidth = le->preferredHeight = 56;
    Image* eff = Style::image(&b->object(), "eff", Color::white(), MatchDayArt::glow());
    // The glow is centred on the badge and as large as it, so it scales evenly around it. At the
    // row's BADGE_GLOW_SCALE of 5 it ends 280 units wide.
    eff->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {56, 56});
    eff->raycastTarget = false;
    eff->object().setActive(false);
    b->object().setActive(false);
    return b;
}

// Builds a commentary row with a minute and an icon at both ends, since either side may attack,
// and a card between them. The texts start empty, and the card is laid out for an attack from the
// left.
Object* buildRow(Object* parent) {
    Object* row = Style::element("MatchEventRender", parent);
    row->getComponent<RectTransform>()->setSizeDelta({680, ROW_HEIGHT});
    row->addComponent<LayoutElement>()->preferredHeight = ROW_HEIGHT;
    for (int side = 1; side <= 2; ++side) {
        const bool left = side == 1;
        const std::string n = std::to_string(side);
        Text* t =
            Style::text(row, "time" + n + "Txt", "", TypeSize::body, Palette::accent, TextAnchor::MiddleCenter, true);
        // Anchor, pivot and offset are mirrored per side. On the left the minute covers 4 to 66
        // and the icon 66 to 126, which leaves 6 units before the card begins at 132.
        t->getComponent<RectTransform>()->place({left ? 0.0f : 1.0f, 0.5f}, {left ? 4.0f : -4.0f, 0}, {62, 60},
                                                {left ? 0.0f : 1.0f, 0.5f});
        t->shadow = true;
        Image* icon = Style::image(row, "team" + n + "Icon", Color::white());
        icon->getComponent<RectTransform>()->place({left ? 0.0f : 1.0f, 0.5f}, {left ? 66.0f : -66.0f, 0}, {60, 60},
                                                   {left ? 0.0f : 1.0f, 0.5f});
        icon->raycastTarget = false;
        icon->preserveAspect = true;
    }
    Image* card = Style::image(row, "Panel", ROW_CARD, Style::roundedSmall());
    // The insets are left, bottom, right, top. 132 and 8 equal SIDE_WIDTH and EDGE in
    // MatchEventRender, so keep them in step. In a row of 680 by 96 the card is 540 wide and 88
    // high.
    card->getComponent<RectTransform>()->stretch(132, 4, 8, 4);
    card->raycastTarget = false;
    auto* line = card->object().addComponent<HorizontalLayoutGroup>();
    line->padding = {18, 14, 4, 4};
    line->spacing = 8;
    line->childControlWidth = line->childControlHeight = true;
    line->childAlignment = TextAnchor::MiddleCenter;
    Object* bg = Style::element("bg", &card->object());
    bg->getComponent<RectTransform>()->stretch();
    // Without this the line layout would give the backdrop a slot of its own beside the text
    // instead of letting it cover the card. It is created before the texts so that it draws behind
    // them.
    bg->addComponent<LayoutElement>()->ignoreLayout = true;
    // The group lets the whole backdrop fade as one; its alpha multiplies the tint's own 0.22.
    bg->addComponent<CanvasGroup>();
    Image* tint = Style::image(bg, "tint", SHOT_TINT, Style::roundedSmall());
    tint->getComponent<RectTransform>()->stretch();
    tint->raycastTarget = false;
    Text* desc =
        Style::text(&card->object(), "descTxt", "", TypeSize::caption, Palette::textDark, TextAnchor::MiddleLeft);
    desc->bestFit = true;
    desc->minFontSize = 16;
    auto* descLe = desc->object().addComponent<LayoutElement>();
    // The small preferred width with a flexible share makes the commentary take whatever width the
    // badges leave, instead of asking for the full length of its text and pushing them out.
    // bestFit then shrinks long lines, down to size 16.
    descLe->flexibleWidth = 1;
    descLe->preferredWidth = 10;
    Text* goal =
        Style::text(&card->object(), "goalTxt", "", TypeSize::heading, Palette::textDark, TextAnchor::MiddleLeft, true);
    // The goal text and the scorer's name lie over the card outside the line layout. Of the card's
    // 88 units the goal text takes 30 to 88 from the bottom and the name 6 to 32.
    goal->getComponent<RectTransform>()->stretch(20, 30, 20, 0);
    goal->object().addComponent<LayoutElement>()->ignoreLayout = true;
    goal->bestFit = true;
    goal->minFontSize = 18;
    goal->shadow = true;
    Text* name =
        Style::text(&card->object(), "nameTxt", "", TypeSize::small, Palette::text, TextAnchor::LowerLeft, true);
    name->getComponent<RectTransform>()->stretch(20, 6, 20, 56);
    name->object().addComponent<LayoutElement>()->ignoreLayout = true;
    badge(&card->object(), "sheild", MatchDayArt::shield());
    badge(&card->object(), "attack", MatchDayArt::attack());
    // The effect works on parts made above, so it is added once they exist. It starts disabled,
    // and a row that is no goal can leave it so.
    auto* fx = goal->object().addComponent<GoalRenderEffect>();
    fx->nameTxt = name;
    fx->_bg = card;
    fx->le = descLe;
    fx->setEnabled(false);
    row->addComponent<MatchEventRender>();
    return row;
}

// Builds one side of the top card; side 2 mirrors side 1. Name and score are children of the icon,
// because the view looks them up below it, as in "team1Icon/scoreTxt".
Object* buildTeam(Object* top, int side) {
    const bool left = side == 1;
    const float x = left ? -230.0f : 230.0f;
    Image* icon = Style::image(top, "team" + std::to_string(side) + "Icon", Color::white());
    icon->getComponent<RectTransform>()->place({0.5f, 1}, {x, -150}, {128, 128}, {0.5f, 0.5f});
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    Text* name =
        Style::text(&icon->object(), "nameTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
    name->getComponent<RectTransform>()->place({0.5f, 0}, {0, -40}, {230, 56}, {0.5f, 0.5f});
    name->bestFit = true;
    name->minFontSize = 18;
    name->shadow = true;
    Text* score = Style::text(&icon->object(), "scoreTxt", "0", 96, Palette::text, TextAnchor::MiddleCenter, true);
    // The offset counts from the icon's centre and points inwards: -230 + 150 puts the left score
    // at -80, and the right one lands at 80.
    score->getComponent<RectTransform>()->place({0.5f, 0.5f}, {left ? 150.0f : -150.0f, 0}, {110, 120}, {0.5f, 0.5f});
    score->shadow = true;
    return &icon->object();
}

// Builds the whole screen. The components go on the root, where the view finds the simulator and
// the canvas with getComponent, and the visible parts go under Panel in drawing order, the
// backdrop first.
Object* buildView(Object* parent) {
    Canvas* c = Style::canvas("MatchSimulateView", VIEW_ORDER);
    // Passing false keeps the canvas's local placement under the new parent. Without a parent it
    // stays at the top level.
    if (parent) c->object().transform().setParent(&parent->transform(), false);
    Object* root = &c->object();
    root->addComponent<BaseCanvas>()->playSound = false;
    // The event list first: the simulator takes it when it is made.
    root->addComponent<MatchEventManager>();
    root->addComponent<MatchSimulator>();
    auto* commentary = root->addComponent<RefreshMatchViewManager>();
    auto* view = root->addComponent<MatchSimulateView>();
    view->normalIcon = MatchDayArt::paceIcon(1);
    view->fastIcon = MatchDayArt::paceIcon(2);
    view->fastestIcon = MatchDayArt::paceIcon(3);

    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->stretch();
    Image* backdrop = Style::image(panel, "maskBg", Color::white(), MatchDayArt::backdrop());
    backdrop->getComponent<RectTransform>()->stretch();
    Object* mask = Style::element("mask", panel);
    mask->getComponent<RectTransform>()->stretch();
    // The commentary sits below this group, so close can fade the list without touching the top
    // card.
    mask->addComponent<CanvasGroup>();

    // The top card: title, both teams and their scores, the clock and the speed button.
    Image* top = Style::image(panel, "top", Color(0.04f, 0.09f, 0.15f, 0.82f), Style::roundedPanel());
    top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -16}, {696, TOP_HEIGHT}, {0.5f, 1});
    Text* title =
        Style::text(&top->object(), "Text", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -32}, {640, 40}, {0.5f, 0.5f});
    title->bestFit = true;
    buildTeam(&top->object(), 1);
    buildTeam(&top->object(), 2);
    Object* time = Style::element("timeInfo", &top->object());
    time->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {150, 220}, {0.5f, 0.5f});
    Image* clockPill = Style::image(time, "clockBg", Palette::primaryDark, Style::pill());
    clockPill->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {140, 64}, {0.5f, 0.5f});
    clockPill->raycastTarget = false;
    Text* clock = Style::text(time, "timeTxt", "0'", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
    clock->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {136, 64}, {0.5f, 0.5f});
    clock->bestFit = true;  // the added-time mark in Portuguese or Spanish is longer than a minute
    clock->minFontSize = 22;
    // The second icon matches FIRST_PACE of 0.5. The view's start replaces it when another pace
    // was carried over.
    Image* acc = Style::image(time, "accBtn", Palette::text, MatchDayArt::paceIcon(2));
    acc->getComponent<RectTransform>()->place({0.5f, 1}, {0, -140}, {96, 96}, {0.5f, 0.5f});
    acc->preserveAspect = true;
    Button* accBtn = acc->object().addComponent<Button>();
    Style::styleButton(*accBtn, ButtonKind::Ghost);
    acc->object().addComponent<BtnSound>();
    // The three buttons capture this weak handle instead of the raw pointer, so a press after the
    // view is gone finds null and does nothing.
    eng::Weak<MatchSimulateView> wv(view);
    accBtn->onClick.add(
        [wv] {
            if (MatchSimulateView* v = wv.get()) v->onAcc();
        },
        eng::LifeRef(view));

    // A second leg's aggregate under the top card.
    Image* total = Style::image(panel, "totalScore", Palette::surface, Style::pill());
    // The panel is centred 340 below the top edge and 52 high, so it spans 314 to 366 and overlaps
    // the lower edge of the top card, at 326, by 12 units.
    total->getComponent<RectTransform>()->place({0.5f, 1}, {0, -TOP_HEIGHT - 30}, {300, 52}, {0.5f, 0.5f});
    // The view's start and close fade the panel through this group; without it they skip the fade.
    total->object().addComponent<CanvasGroup>();
    for (int i = 1; i <= 2; ++i) {
        Text* t = Style::text(&total->object(), "t" + std::to_string(i), "0", TypeSize::body, Palette::accent,
                              TextAnchor::MiddleCenter, true);
        t->getComponent<RectTransform>()->place({0.5f, 0.5f}, {i == 1 ? -100.0f : 100.0f, 0}, {60, 48});
    }
    Text* aggWord = MenuKit::keyedText(&total->object(), "agg", "agg", TypeSize::caption, Palette::textMuted);
    aggWord->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {140, 48});

    // The commentary.
    ScrollRect* list = Style::scrollView(mask, "list");
    // The list begins 310 + 70 = 380 below the top edge, 14 under the aggregate panel, and ends
    // where the bottom bar starts.
    list->getComponent<RectTransform>()->stretch(16, BOTTOM_HEIGHT, 16, TOP_HEIGHT + 70);
    Object* content = list->content() ? &list->content()->object() : nullptr;
    if (content) {
        auto* vlist = content->addComponent<SimpleVList>();
        // Rows are made by template name, so ROW must be registered before the first commentary
        // line appears.
        vlist->renderPrefab = MatchSimulateViewTemplate::ROW;
        // This hands the commentary the list it writes to. If the scroll view has no content,
        // listView is left unset.
        commentary->listView = vlist;
        if (auto* g = content->getComponent<VerticalLayoutGroup>()) g->spacing = 8;
    }
    list->object().addComponent<ScrollListToBottom>()->scrollRect = list;

    // The bottom bar: continue (with its breathing glow) and the highlights.
    Object* bottom = Style::element("bottom", panel);
    bottom->getComponent<RectTransform>()->place({0.5f, 0}, {0, 0}, {720, BOTTOM_HEIGHT}, {0.5f, 0});
    Object* cont = Style::element("continue", bottom);
    cont->getComponent<RectTransform>()->stretch();
    Button* next =
        MenuKit::keyedButton(cont, "continueBtn", "continue", ButtonKind::Primary, {440, Metrics::buttonHeight});
    next->getComponent<RectTransform>()->place({0.5f, 0}, {0, 112}, {440, Metrics::buttonHeight}, {0.5f, 0});
    Image* glow = Style::image(&next->object(), "ani", Color(0.13f, 0.76f, 0.42f, 0.6f), Style::pill());
    // Negative insets let the glow reach 10 units past the button on each side.
    glow->getComponent<RectTransform>()->stretch(-10, -10, -10, -10);
    glow->raycastTarget = false;
    // The glow is created after the label, so it is moved to the front of the children to draw
    // behind it.
    glow->object().transform().setAsFirstSibling();
    glow->object().addComponent<ContinuePulse>();
    next->onClick.add(
        [wv] {
            if (MatchSimulateView* v = wv.get()) v->onContinue();
        },
        eng::LifeRef(view));
    Button* high = MenuKit::keyedButton(cont, "highLightBtn", "highlights", ButtonKind::Secondary, {440, 72});
    // The highlights button covers 28 to 100 from the bottom and continue starts at 112, which
    // leaves a gap of 12.
    high->getComponent<RectTransform>()->place({0.5f, 0}, {0, 28}, {440, 72}, {0.5f, 0});
    high->onClick.add(
        [wv] {
            if (MatchSimulateView* v = wv.get()) v->onHighLights();
        },
        eng::LifeRef(view));
    // The panel stays hidden until showContinue reveals it at the end of a period, and onContinue
    // relies on that to ignore presses during play.
    cont->setActive(false);
    // The hook runs last, so it receives a finished tree with every element and listener in place.
    DebugHooks::call(DebugHooks::liveMatch, *root);
    return root;
}

}  // namespace

// Registers both builders and declares the element paths other code looks up. The strings must
// match the names given in buildView, buildTeam, buildRow and badge; rename an element in its
// builder, here and at its look-ups together, or the look-up finds nothing.
void MatchSimulateViewTemplate::registerTemplates() {
    eng::Templates::add(MatchSimulateView::TEMPLATE, buildView);
    eng::Templates::add(ROW, buildRow);
    ViewPaths::declare(MatchSimulateView::TEMPLATE,
                       {"Panel/top/team1Icon/nameTxt", "Panel/top/team2Icon/nameTxt", "Panel/top/team1Icon/scoreTxt",
                        "Panel/top/team2Icon/scoreTxt", "Panel/top/Text", "Panel/top/timeInfo/timeTxt",
                        "Panel/top/timeInfo/accBtn", "Panel/totalScore/t1", "Panel/totalScore/t2", "Panel/maskBg",
                        "Panel/mask", "Panel/bottom/continue/continueBtn/Text", "Panel/bottom/continue/continueBtn/ani",
                        "Panel/bottom/continue/highLightBtn"});
    ViewPaths::declare(ROW, {"Panel", "Panel/descTxt", "Panel/goalTxt", "Panel/nameTxt", "Panel/bg", "team1Icon",
                             "team2Icon", "time1Txt", "time2Txt", "Panel/sheild/eff", "Panel/attack/eff"});
}
