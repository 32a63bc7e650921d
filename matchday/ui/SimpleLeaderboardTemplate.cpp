/*
 * Builds the object tree of the mini standings screen and registers it along with its row
 * template. The group table and the knockout bracket occupy the same area of the card, and the
 * view later decides which of them is shown. The bracket is drawn on a content panel larger than
 * its window, so that sliding to one end reveals the next opponent and to the other the
 * third-place match. Object names matter here, because the view finds its texts, boxes and lines
 * by path.
 */
#include "matchday/ui/SimpleLeaderboardTemplate.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/sound/BtnSound.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewKit.h"
#include "core/ui/start/StartArt.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/SimpleLeaderBoardRender.h"
#include "matchday/ui/SimpleLeaderboardView.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

// INNER leaves a margin of 24 on both sides of the card: 680 - 48 = 632.
constexpr float CARD_W = 680, CARD_H = 1000, INNER = CARD_W - 48;
constexpr float VIEW_H = 470;
/** The column heads over the five rows. */
constexpr float HEAD_H = 40;
constexpr float BOX_W = 250, BOX_H = 88;
// MID_X is halfway across the gap between the tie's boxes and the winner's: (20 + 250 + 360) / 2 =
// 315. The connectors bend there.
constexpr float T1_X = 20, T3_X = 360, T4_X = 670, MID_X = (T1_X + BOX_W + T3_X) / 2;
// The winner's box sits midway between the two sides: (70 + 290) / 2 = 180.
constexpr float T1_Y = 70, T2_Y = 290, T3_Y = (T1_Y + T2_Y) / 2;
constexpr float THIRD_Y = VIEW_H + 10;
// The content is 982 by 940 in a window of 632 by 470. Scrolled fully right it shifts by 350,
// which puts the winner's box at x = 10 and the next opponent's at 320. Scrolled fully down it
// shifts by 470, which puts the third-place block 10 below the window's top. Changing a box place
// or the window size moves these end positions too.
constexpr float CONTENT_W = T3_X - 10 + INNER, CONTENT_H = THIRD_Y + VIEW_H - 10;
/** Boxes of the tie not lit yet. */
constexpr Color DIM_BOX = Color(0.62f, 0.66f, 0.7f, 1);

/** An element at a top-left place of its parent. */
Object* at(Object* parent, const std::string& name, float x, float y, float w, float h) {
    Object* o = Style::element(name, parent);
    // Callers give y downwards from the parent's top edge, while the layout's y axis points up,
    // hence the minus sign.
    o->getComponent<RectTransform>()->place({0, 1}, {x, -y}, {w, h}, {0, 1});
    return o;
}

/** A bracket box: a light card whose own text is the side's name. */
void box(Object* parent, const std::string& name, float x, float y, Color c) {
    Image* card = Style::image(parent, name, c, Style::roundedSmall());
    card->getComponent<RectTransform>()->place({0, 1}, {x, -y}, {BOX_W, BOX_H}, {0, 1});
    card->raycastTarget = false;
    Text* t = Style::text(&card->object(), "Text", "", TypeSize::caption, StandingsColors::INK,
                          TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(12, 6, 12, 6);
    // Team names vary in length, and the bracket also appends goals to them, so the label may
    // shrink down to size 14 to fit the box.
    t->bestFit = true;
    t->minFontSize = 14;
}

Text* boardCaption(Object* parent, const std::string& name, float x, float y, float w) {
    Text* t = Style::text(parent, name, "", TypeSize::small, Palette::accent, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->place({0, 1}, {x, -y}, {w, 40}, {0, 1});
    t->bestFit = true;
    t->minFontSize = 13;
    return t;
}

void bar(Object* parent, float x, float y, float w, float h) {
    Image* b = Style::image(parent, "bar", Color::white());
    b->getComponent<RectTransform>()->place({0, 1}, {x, -y}, {w, h}, {0, 1});
    b->raycastTarget = false;
}

/** A connector from a box's right edge at height y to the middle, down (or up) to the winner's height, and on. */
Object* line(Object* parent, const std::string& name, float y) {
    Object* l = Style::element(name, parent);
    // The holder covers its whole parent, so the bars inside can use the same coordinates as the
    // boxes.
    l->getComponent<RectTransform>()->stretch();
    constexpr float W = 5;
    // For the upper box, y = 70 gives from = 70 + 44 = 114 and mid = 180 + 44 = 224. For the lower
    // box, y = 290 gives from = 334 and the same mid.
    const float right = T1_X + BOX_W, mid = T3_Y + BOX_H / 2, from = y + BOX_H / 2;
    bar(l, right, from - W / 2, MID_X - right, W);
    // Taking the smaller height as the top lets one formula serve both directions. The extra W
    // closes the corners: for the upper box the bar runs from 111.5 to 226.5, covering the full
    // thickness of both horizontal bars.
    bar(l, MID_X - W / 2, std::min(from, mid) - W / 2, W, std::abs(mid - from) + W);
    // This last stretch is the same for the upper and lower connector, so two lines of one tie
    // overlap here and the one drawn later shows.
    bar(l, MID_X, mid - W / 2, T3_X - MID_X, W);
    return l;
}

/** The user's figures in one competition: a mark, a count and a place. */
void figure(Object* parent, const std::string& name, StandingsIcon icon, float x) {
    Image* card = Style::image(parent, name, Palette::surface, Style::roundedSmall());
    // Two cards share the row with a gap of 16 between them: (632 - 16) / 2 = 308 each.
    card->getComponent<RectTransform>()->place({0, 0.5f}, {x, 0}, {(INNER - 16) / 2, 120}, {0, 0.5f});
    card->raycastTarget = false;
    ListKit::icon(&card->object(), "icon", StandingsArt::icon(icon), 46, 48);
    Text* t = Style::text(&card->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    // The two texts swap the insets 60 and 8, so each gets 52 of the card's 120 height and they
    // don't overlap. The left inset of 86 keeps both clear of the icon.
    t->getComponent<RectTransform>()->stretch(86, 60, 12, 8);
    t->bestFit = true;
    t->minFontSize = 16;
    Text* t2 = Style::text(&card->object(), "Text2", "", TypeSize::caption, Palette::textMuted, TextAnchor::MiddleLeft);
    t2->getComponent<RectTransform>()->stretch(86, 8, 12, 60);
    t2->bestFit = true;
    t2->minFontSize = 14;
}

// Assembles the screen from the root down and returns the root. The view component is added early
// because the close handlers created further down need it. Texts that depend on the match are left
// empty for the view to fill in when it starts.
Object* buildLeaderboard(Object* parent) {
    using K = StandingsKit;
    using R = SimpleLeaderBoardRender;
    Object* root = core::viewRoot("SimpleLeaderboardView", K::SCREEN_ORDER, parent);
    Style::dimmer(root);
    Image* card = Style::panel(root, "Panel");
    card->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {CARD_W, CARD_H});
    Object* panel = &card->object();
    auto* view = root->addComponent<SimpleLeaderboardView>();
    // The handlers keep a weak reference, so a late click or back press after the view is gone
    // does nothing.
    Weak<SimpleLeaderboardView> wv(view);
    auto onClose = [wv] {
        if (SimpleLeaderboardView* v = wv.get()) v->close();
    };

    // The title stops 80 short of the inner width, at x = 576, because the round close button
    // takes up 584 to 660.
    Object* top = at(panel, "top", 24, 20, INNER - 80, 100);
    Text* title = Style::text(top, "Text", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
    title->getComponent<RectTransform>()->stretch();
    title->bestFit = true;
    title->minFontSize = 18;

    // The group caption and the five rows under their column heads.
    Object* titleBar = at(panel, "title", 24, 134, INNER, 56);
    Object* info = Style::element("info", titleBar);
    info->getComponent<RectTransform>()->stretch();
    ListKit::keyedText(info, "Text", "table", 12, INNER - 24, TypeSize::body, Palette::accent, TextAnchor::MiddleLeft,
                       true);
    // The list begins 6 below the caption bar, which ends at 134 + 56 = 190.
    Object* list = at(panel, "list", 24, 196, INNER, 430);
    auto* col = list->addComponent<VerticalLayoutGroup>();
    col->childControlWidth = true;
    col->childForceExpandWidth = true;
    col->childControlHeight = true;  // each row takes its preferred height
    col->spacing = ListKit::ROW_GAP;
    Object* head = Style::element("head", list);
    head->getComponent<RectTransform>()->setSizeDelta({INNER, HEAD_H});
    // The layout group controls the children's heights, so the head has to state its height as a
    // preferred one, not just as a size.
    head->addComponent<LayoutElement>()->preferredHeight = HEAD_H;
    // The head shares its parent with the rows that the list adds, so it has to be kept as the
    // first child to stay above them.
    head->addComponent<KeepRenderSibling>()->keepInFirst = true;
    const Color muted = Palette::textMuted;
    // The heads take their places from the row class's own column constants, so moving a column
    // there moves its head as well.
    ListKit::cell(head, "order", R::ORDER_X, R::ORDER_W, TypeSize::small, muted)->setText("#");
    ListKit::keyedText(head, "team", "thTeam", R::NAME_X, R::NAME_W, TypeSize::small, muted, TextAnchor::MiddleLeft);
    const char* keys[] = {"thPlayed", "thWon", "thDrawn", "thLost"};
    // Each key serves both as the object's name and as the key of the displayed text.
    for (int i = 0; i < 4; ++i)
        ListKit::keyedText(head, keys[i], keys[i], R::NUM_X + R::NUM_W * static_cast<float>(i), R::NUM_W,
                           TypeSize::small, muted);
    ListKit::keyedText(head, "thPoints", "thPoints", R::PTS_X, R::PTS_W, TypeSize::small, Palette::accent);
    auto* rows = list->addComponent<SimpleVList>();
    // This must equal the name under which the row template is registered.
    rows->renderPrefab = "ui/league/SimpleLeaderBoardRender";
    rows->reuseRenders = false;

    // The mini bracket: the tie on the left, the winner, the next opponent to the right, third place below.
    Object* knockout = at(panel, "knockout", 24, 134, INNER, VIEW_H);
    // The boxes and bars have raycastTarget switched off, so an almost clear image over the whole
    // window gives drags something to hit.
    auto* hit = knockout->addComponent<Image>();
    hit->color = Color(1, 1, 1, 0.001f);
    // The content is larger than the window, so whatever lies outside has to be clipped: at rest,
    // the next opponent's box and the third-place block.
    knockout->addComponent<RectMask>();
    Object* p = at(knockout, "Panel", 0, 0, CONTENT_W, CONTENT_H);
    line(p, "line1", T1_Y);
    line(p, "line2", T2_Y);
    // Joins the winner's box to the next opponent's, from x = 610 to 670, centred on the boxes'
    // middle height of 224.
    bar(p, T3_X + BOX_W, T3_Y + BOX_H / 2 - 2.5f, T4_X - T3_X - BOX_W, 5);
    box(p, "t1", T1_X, T1_Y, DIM_BOX);
    box(p, "t2", T1_X, T2_Y, DIM_BOX);
    box(p, "t3", T3_X, T3_Y, DIM_BOX);
    box(p, "t4", T4_X, T3_Y, StandingsColors::OTHER_ROW);
    boardCaption(p, "Text1", T1_X, 16, BOX_W);
    boardCaption(p, "Text2", T3_X, T3_Y - 50, BOX_W);
    // This caption starts at the same spot as Text2 but is 560 wide, enough to span the winner and
    // the next opponent. It starts fully clear, and the view fades it in while hiding Text2 when
    // the bracket slides sideways.
    Text* t3 = boardCaption(p, "Text3", T3_X, T3_Y - 50, T4_X + BOX_W - T3_X);
    t3->color = t3->color.withAlpha(0);
    Object* third = at(p, "third", 0, THIRD_Y, CONTENT_W, VIEW_H - 20);
    Object* l1 = line(third, "line1", T1_Y);
    Object* l2 = line(third, "line2", T2_Y);
    // The view lights only the main tie's connectors, so those of the third-place match, which is
    // still to be played, get their unlit colour here.
    SimpleLeaderboardView::setLineColor(l1, SimpleLeaderboardView::UNLIT);
    SimpleLeaderboardView::setLineColor(l2, SimpleLeaderboardView::UNLIT);
    box(third, "t1", T1_X, T1_Y, StandingsColors::OTHER_ROW);
    box(third, "t2", T1_X, T2_Y, StandingsColors::OTHER_ROW);
    box(third, "t3", T3_X, T3_Y, StandingsColors::OTHER_ROW);
    boardCaption(third, "Text1", T1_X, 16, INNER - 40);
    boardCaption(third, "Text2", T3_X, T3_Y - 50, BOX_W);
    // The window object is itself the viewport, and only the inner panel moves. Clamped movement
    // stops at the content's edges, the same two ends that the view's slide aims for.
    auto* scroll = knockout->addComponent<ScrollRect>();
    scroll->setViewport(knockout->getComponent<RectTransform>());
    scroll->setContent(p->getComponent<RectTransform>());
    scroll->movementType = ScrollRect::MovementType::Clamped;

    // The box texts are the boxes' own labels: the view writes "t1" and the others through them.
    Object* bottom = at(panel, "bottom", 24, 650, INNER, 130);
    figure(bottom, "goal", StandingsIcon::Ball, 0);
    // The second card starts after the first one's 308 plus the gap of 16, at 324.
    figure(bottom, "assist", StandingsIcon::Boot, (INNER + 16) / 2);

    Button* ok = ListKit::keyedButton(panel, "okBtn", "alertOk", true, {320, 96});
    ok->getComponent<RectTransform>()->place({0.5f, 0}, {0, 48}, {320, 96}, {0.5f, 0});
    ok->onClick.add(onClose, LifeRef(view));
    Image* x = Style::image(panel, "closeBtn", Palette::surface, Style::circle());
    x->getComponent<RectTransform>()->place({1, 1}, {-20, -20}, {76, 76}, {1, 1});
    Image* xi = Style::image(&x->object(), "icon", Palette::text, StartArt::icon(MenuIcon::Close));
    xi->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {40, 40});
    xi->raycastTarget = false;
    Button* xb = x->object().addComponent<Button>();
    Style::styleButton(*xb, ButtonKind::Secondary);
    x->object().addComponent<BtnSound>();
    xb->onClick.add(onClose, LifeRef(view));
    // The back handler, the OK button and the corner button share one close action. Pressing more
    // than one of them is harmless because close() acts only once.
    root->addComponent<BackWhenClickESC>()->callBack = onClose;
    // The zoom sits on the card and not on the root, so the dimmer isn't part of it. close() looks
    // for this effect among the children and hides the screen through it.
    panel->addComponent<UIZoomEffect>();
    return root;
}

}  // namespace

void SimpleLeaderboardTemplate::registerTemplate() {
    // The list names its row template by string, so the row is registered along with the screen.
    SimpleLeaderBoardRender::registerTemplate();
    Templates::add(SimpleLeaderboardView::TEMPLATE, buildLeaderboard);
    // Bracket paths go through the scrolled content panel, not straight through the knockout
    // window.
    const std::string b = SimpleLeaderboardView::BRACKET + "/";
    ViewPaths::declare(SimpleLeaderboardView::TEMPLATE, {"Panel/top/Text",
                                                         "Panel/title/info/Text",
                                                         "Panel/list",
                                                         "Panel/knockout",
                                                         b + "t1",
                                                         b + "t2",
                                                         b + "t3",
                                                         b + "t4",
                                                         b + "line1",
                                                         b + "line2",
                                                         b + "Text1",
                                                         b + "Text2",
                                                         b + "Text3",
                                                         b + "third/t1",
                                                         b + "third/t2",
                                                         b + "third/t3",
                                                         b + "third/Text1",
                                                         b + "third/Text2",
                                                         "Panel/bottom/goal/Text",
                                                         "Panel/bottom/goal/Text2",
                                                         "Panel/bottom/assist/Text",
                                                         "Panel/bottom/assist/Text2",
                                                         "Panel/okBtn",
                                                         "Panel/closeBtn"});
}
