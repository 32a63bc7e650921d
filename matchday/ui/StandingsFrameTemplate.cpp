/*
 * Builds the frame of the tables screen: a full-screen background and a top strip with the back
 * button, the competition button and the tabs. The builder adds the view component before the
 * buttons, because their handlers need a weak handle to it. Presses then go through that handle to
 * close, onSwichLeague or onSwitchTable, and the tab buttons are stored in the view in index
 * order. registerTemplate files the builder under the view's template path, and showTab later
 * recolours a tab as the selection changes.
 */
#include "matchday/ui/StandingsFrameTemplate.h"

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

#include "core/sound/BtnSound.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/CupHint.h"
#include "matchday/HintPulse.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Five tabs and four gaps of 8 take 5 * 132 + 32 = 692 units, which fits the row's 696 (720 less
// 12 on both sides). A wider tab or a sixth one would overflow it.
constexpr float TAB_W = 132, TAB_H = 88;

/** A tab button "name" with a label "Text" (keyed unless the key is empty). */
Button* tabButton(Object* parent, const std::string& name, const std::string& key) {
    Image* bg = Style::image(parent, name, Palette::surface, Style::roundedSmall());
    bg->getComponent<RectTransform>()->setSizeDelta({TAB_W, TAB_H});
    Text* t = Style::text(&bg->object(), "Text", "", TypeSize::caption, Palette::text, TextAnchor::MiddleCenter, true);
    t->getComponent<RectTransform>()->stretch(8, 4, 8, 4);
    t->bestFit = true;
    t->minFontSize = 14;
    t->horizontalOverflow = HorizontalWrap::Overflow;
    // A tab with an empty key gets no TText and stays blank until other code sets its text.
    if (!key.empty()) t->object().addComponent<TText>(key);
    Button* b = bg->object().addComponent<Button>();
    Style::styleButton(*b, ButtonKind::Secondary);
    // This has to follow styleButton, so that the styling can't replace it.
    b->colors.disabled = Color::white();  // the shown tab is lit, not dimmed
    bg->object().addComponent<BtnSound>();
    return b;
}

Object* buildStandingsFrame(Object* parent) {
    using K = StandingsKit;
    Object* root = core::viewRoot("LeagueAndCupInfoView", K::FRAME_ORDER, parent);
    Image* bg = Style::image(root, "bg", Palette::background.withAlpha(0.97f));
    bg->getComponent<RectTransform>()->stretch();
    Object* panel = Style::element("Panel", root);
    panel->getComponent<RectTransform>()->stretch();
    Object* top = Style::element("top", panel);
    auto* trt = top->getComponent<RectTransform>();
    trt->anchorMin = {0, 1};
    trt->anchorMax = {1, 1};
    trt->pivot = {0.5f, 1};
    // The strip's 262 units hold the buttons from 26 to 110 below the top and the tabs from 146 to
    // 234. StandingsKit::TAB_TOP, at 272, starts the tab views just under it, so the two heights
    // should change together.
    trt->setSizeDelta({0, StandingsFrameTemplate::TOP_H});
    auto* slide = top->addComponent<UISlideEffect>();
    slide->showEffect = SlideDirection::topToBottom;
    auto* view = root->addComponent<LeagueAndCupInfoView>();
    Weak<LeagueAndCupInfoView> wv(view);

    Button* back = ListKit::roundButton(top, "backBtn", StandingsArt::icon(StandingsIcon::Back), 84);
    back->getComponent<RectTransform>()->place({0, 1}, {24, -26}, {84, 84}, {0, 1});
    // One action serves both the button and the back key. It holds the view weakly, so a call
    // after the view is gone does nothing.
    auto onBack = [wv] {
        if (LeagueAndCupInfoView* v = wv.get()) v->close();
    };
    back->onClick.add(onBack, LifeRef(view));
    root->addComponent<BackWhenClickESC>()->callBack = onBack;

    Image* league = Style::image(top, "league", Palette::surface, Style::pill());
    // The back button ends at 24 + 84 = 108, and the pill runs from 128 to 688 on the 720-wide
    // screen.
    league->getComponent<RectTransform>()->place({0, 1}, {128, -26}, {560, 84}, {0, 1});
    Text* name =
        Style::text(&league->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    // The right inset of 90 keeps a long name clear of the swap icon, which takes up the last 74
    // units (44 wide, 30 from the edge).
    name->getComponent<RectTransform>()->stretch(34, 4, 90, 4);
    name->bestFit = true;
    name->minFontSize = 18;
    Image* swap = Style::image(&league->object(), "swap", Palette::accent, StandingsArt::icon(StandingsIcon::Swap));
    swap->getComponent<RectTransform>()->place({1, 0.5f}, {-30, 0}, {44, 44}, {1, 0.5f});
    // The icon and the hint dot lie on top of the pill, and they take no presses so that the
    // pill's button gets them.
    swap->raycastTarget = false;
    Image* hint = Style::image(&league->object(), "hint", Palette::danger, Style::circle());
    hint->getComponent<RectTransform>()->place({1, 1}, {-22, -14}, {22, 22}, {0.5f, 0.5f});
    hint->raycastTarget = false;
    hint->object().addComponent<HintPulse>();
    hint->object().addComponent<CupHint>();
    Button* leagueBtn = league->object().addComponent<Button>();
    Style::styleButton(*leagueBtn, ButtonKind::Secondary);
    league->object().addComponent<BtnSound>();
    leagueBtn->onClick.add(
        [wv] {
            if (LeagueAndCupInfoView* v = wv.get()) v->onSwichLeague();
        },
        LifeRef(view));

    Object* btns = Style::element("btns", top);
    btns->getComponent<RectTransform>()->place({0.5f, 0}, {0, 28}, {720 - 2 * K::SIDE, TAB_H}, {0.5f, 0});
    auto* row = btns->addComponent<HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = TextAnchor::MiddleCenter;
    const char* names[] = {"table", "knockout", "fixtures", "scorers", "assists"};
    const char* keys[] = {"", "knockoutTab", "fixtures", "scorersTab", "assistsTab"};
    // The index is the tab number given to onSwitchTable and the position in tabBtns, so names,
    // keys and the view's own tab numbering must keep one order. Both arrays have five entries,
    // and TAB_COUNT must not exceed that.
    for (int i = 0; i < LeagueAndCupInfoView::TAB_COUNT; ++i) {
        Button* b = tabButton(btns, names[i], keys[i]);
        b->onClick.add(
            [wv, i] {
                if (LeagueAndCupInfoView* v = wv.get()) v->onSwitchTable(i);
            },
            LifeRef(view));
        view->tabBtns.emplace_back(b);
    }
    return root;
}

}  // namespace

void StandingsFrameTemplate::showTab(Button& b, bool shown) {
    // The shown tab can't be pressed again. Its disabled tint was set to white in tabButton, so
    // the primary colour shows at full strength.
    b.interactable = !shown;
    if (auto* img = b.getComponent<Image>()) img->color = shown ? Palette::primary : Palette::surface;
}

void StandingsFrameTemplate::registerTemplate() {
    Templates::add(LeagueAndCupInfoView::TEMPLATE, buildStandingsFrame);
    // These paths repeat the object names used in the builder, so renaming an object there means
    // changing its path here too.
    ViewPaths::declare(
        LeagueAndCupInfoView::TEMPLATE,
        {"Panel/top/league/Text", "Panel/top/btns/table/Text", "Panel/top/btns/knockout", "Panel/top/backBtn",
         "Panel/top/league", "Panel/top/btns/fixtures", "Panel/top/btns/scorers", "Panel/top/btns/assists"});
}
