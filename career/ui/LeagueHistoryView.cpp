/*
 * Builds and runs the career history screen. registerTemplate registers the builder of its object
 * tree, create instantiates it, and start launches the open coroutine, which fills the totals,
 * covers the pages, hands over the season list and moves to the last page. close sets _closed,
 * which the coroutine tests after its waits, then slides the screen out and hands over to
 * MoreView. Parts are found by path strings, so the paths used in the methods must match the names
 * given in registerTemplate.
 */
#include "career/ui/LeagueHistoryView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "career/CareerStatistics.h"
#include "career/MakeHistroyVOUtil.h"
#include "career/ui/ContractKit.h"
#include "career/ui/LeagueHistoryRender.h"
#include "career/ui/MoreView.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/TText.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewFlipper.h"
#include "core/ui/ViewKit.h"
#include "core/ui/ViewParts.h"
#include "services/ui/SubmitScoreView.h"
#include "services/ui/SumbitScoreHint.h"

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// Null when the template cannot be instantiated, which callers have to expect.
LeagueHistoryView* LeagueHistoryView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueHistoryView>() : nullptr;
}

// Empty without a career. A slot with no stored history counts as an empty one, so a first season
// still gives one page. The running season goes last because open moves to the last index: three
// stored seasons and a running one give four entries, and once the player has retired just the
// three stored ones remain.
std::vector<HistroyVO> LeagueHistoryView::seasons() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return {};
    std::vector<HistroyVO> out =
        CookieForHistory::getHistory(c.get(), c->saveSlotID).value_or(std::vector<HistroyVO>{});
    if (!c->retired) out.push_back(MakeHistroyVOUtil::make(World::loaded(), *c));
    return out;
}

void LeagueHistoryView::start() {
    startRoutine(open());
}

Routine LeagueHistoryView::open() {
    // Taken before the first wait and kept in the coroutine, so the index used at the end belongs
    // to the same list the pages were built from.
    const std::vector<HistroyVO> list = seasons();
    refreshTotalInfo();
    show(object(), "Panel/mask/loading", true);
    if (auto* g = viewparts::part<CanvasGroup>(object(), "Panel/mask/loading")) {
        // Starts transparent so that the fade has something to rise from.
        g->alpha = 0;
        UITween::fade(*g, 1, COVER_FADE);
    }
    // Lets the cover appear for a frame before the pages are built.
    co_await NextFrame{};
    // The screen can be closed during either wait, so _closed is tested again after each of them.
    if (!_closed) {
        if (auto* pages = viewparts::part<SimpleVList>(object(), "Panel/pages/Viewport/Content"))
            pages->setDataProvider(DataProviderUtil::getDataProvier(list));
        // Longer than the cover's fade (1.15 s against 0.85 s), so the cover has been opaque for
        // about 0.3 s when the pages jump to the newest season.
        co_await WaitSeconds{PAGES_WAIT};
    }
    if (!_closed)
        if (auto* flipper = viewparts::part<ViewFlipper>(object(), "Panel/pages"))
            flipper->moveToDex(static_cast<int>(list.size()) - 1, true);
    show(object(), "Panel/mask/loading", false);
}

void LeagueHistoryView::refreshTotalInfo() {
    // Without a career the totals come from a default record, so the labels are still written.
    const auto& career = CookieForLeague::currentLeagueData();
    const TotalLeagueRecordInfo info =
        career ? CareerStatistics::getTotalRecordInfo(World::loaded(), *career) : TotalLeagueRecordInfo{};
    setText(object(), "Panel/totalInfo/downInfo/cupInfo/text", "x" + std::to_string(info.champions()));
    setText(object(), "Panel/totalInfo/downInfo/scorerInfo/text", "x" + std::to_string(info.topScorers()));
    setText(object(), "Panel/totalInfo/infoTxt", LM::getText("totalInfo_", info.matchs, info.goals, info.assists));
}

// The history stays open beneath the card; a tap during the slide-out does nothing.
void LeagueHistoryView::submitScore() {
    if (!_closed) SubmitScoreView::create();
}

void LeagueHistoryView::foldAllRenders() {
    for (LeagueHistoryRender* r : object().getComponentsInChildren<LeagueHistoryRender>(true)) r->switchTab(0);
}

// Runs once: a second press of the button or back key would otherwise schedule a second MoreView.
// Input goes off before the effects start, so nothing can be tapped on the way out.
void LeagueHistoryView::close() {
    if (_closed) return;
    _closed = true;
    for (LeagueHistoryRender* r : object().getComponentsInChildren<LeagueHistoryRender>(true)) r->hide();
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    show(object(), "Panel/mask/loading", false);
    if (ScrollRect* s = viewparts::part<ScrollRect>(object(), "Panel/pages")) s->setHorizontalNormalizedPosition(0);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
    // Destruction and the next screen share one delay, so the slide-out has its time first. The
    // delayed call captures nothing and so does not depend on this view still being there.
    Object::destroy(&object(), hideDuration);
    DelayCall::call([] { MoreView::create(); }, hideDuration);
}

void LeagueHistoryView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* root = ContractKit::fullView(parent, "LeagueHistoryView", 30);
        Object* panel = root->find("Panel");
        auto* v = root->addComponent<LeagueHistoryView>();
        Image* bg = Style::panel(panel, "bg", Palette::panel);
        bg->getComponent<RectTransform>()->stretch(12, 12, 12, 12);
        Text* title = Style::text(panel, "title", "", TypeSize::title, Palette::text, TextAnchor::MiddleCenter, true);
        title->getComponent<RectTransform>()->place({0.5f, 1}, {0, -64}, {520, 64}, {0.5f, 0.5f});
        title->object().addComponent<TText>("careerHistory");
        // The career's totals.
        Object* total = Style::element("totalInfo", panel);
        total->getComponent<RectTransform>()->place({0.5f, 1}, {0, -110}, {660, 150}, {0.5f, 1});
        Text* info = Style::text(total, "infoTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter);
        info->getComponent<RectTransform>()->place({0.5f, 1}, {0, -28}, {640, 50}, {0.5f, 0.5f});
        info->bestFit = true;
        Object* down = Style::element("downInfo", total);
        down->getComponent<RectTransform>()->place({0.5f, 1}, {0, -100}, {640, 70}, {0.5f, 0.5f});
        // Both counters are 240 wide and centred 150 to either side, so they span -270 to -30 and
        // 30 to 270 in a row 640 wide.
        for (auto [name, sprite, x] : {std::tuple{"cupInfo", MatchDayArt::shield(), -150.0f},
                                       std::tuple{"scorerInfo", MatchDayArt::ball(), 150.0f}}) {
            Object* part = Style::element(name, down);
            part->getComponent<RectTransform>()->place({0.5f, 0.5f}, {x, 0}, {240, 64}, {0.5f, 0.5f});
            Image* icon = Style::image(part, "icon", Color::white(), sprite);
            icon->getComponent<RectTransform>()->place({0, 0.5f}, {40, 0}, {56, 56}, {0.5f, 0.5f});
            Text* t = Style::text(part, "text", "x0", TypeSize::heading, Palette::accent, TextAnchor::MiddleLeft, true);
            t->getComponent<RectTransform>()->stretch(80, 0, 0, 0);
        }
        // The season pages.
        ScrollRect* pages = Style::scrollView(panel, "pages", false);
        // The insets clear the neighbours: the totals end 260 below the top (110 + 150), and the
        // buttons reach 126 above the bottom (80 + 92 / 2).
        pages->getComponent<RectTransform>()->stretch(0, 150, 0, 270);
        pages->movementType = ScrollRect::MovementType::Unrestricted;
        pages->inertia = false;
        auto* list = pages->content()->object().addComponent<SimpleVList>();
        list->renderPrefab = LeagueHistoryRender::TEMPLATE;
        // A season page fills itself once, so each season needs a page of its own; a recycled one
        // would keep the earlier season's figures.
        list->reuseRenders = false;
        auto* flipper = pages->object().addComponent<ViewFlipper>();
        // The marker hangs on the scroll view and not on its content, so it stays in place while
        // the pages move past it.
        Object* mid = Style::element("mid", &pages->object());
        mid->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {10, 10});
        flipper->center = mid;
        // The loading cover over the pages.
        Object* mask = Style::element("mask", panel);
        // Same insets as the pages, so that the cover hides exactly their area.
        mask->getComponent<RectTransform>()->stretch(0, 150, 0, 270);
        Image* cover = Style::image(mask, "loading", Palette::panel);
        cover->getComponent<RectTransform>()->stretch();
        // open fades the cover through this group's alpha; without it the cover would stay hidden.
        cover->object().addComponent<CanvasGroup>();
        Text* wait = Style::text(&cover->object(), "Text", "", TypeSize::heading, Palette::textMuted);
        wait->getComponent<RectTransform>()->stretch();
        wait->object().addComponent<TText>("loading");
        // Hidden until open shows it.
        cover->object().setActive(false);
        // The buttons.
        Button* back = ListKit::keyedButton(panel, "backBtn", "back", false, {280, 92});
        back->getComponent<RectTransform>()->place({0.5f, 0}, {-160, 80}, {280, 92}, {0.5f, 0.5f});
        Button* submit = ListKit::keyedButton(panel, "submitBtn", "careerBoards", true, {280, 92});
        submit->getComponent<RectTransform>()->place({0.5f, 0}, {160, 80}, {280, 92}, {0.5f, 0.5f});
        Object* hint = Style::element("hint", &submit->object());
        hint->getComponent<RectTransform>()->place({1, 1}, {-8, -8}, {36, 36}, {0.5f, 0.5f});
        // The badge overlaps the button's corner and must let taps through to it.
        Style::image(hint, "bg", Palette::danger, Style::circle())->raycastTarget = false;
        hint->find("bg")->getComponent<RectTransform>()->stretch();
        hint->addComponent<SumbitScoreHint>();
        core::wire(back, v, &LeagueHistoryView::close);
        core::wire(submit, v, &LeagueHistoryView::submitScore);
        // The back key's action holds the view weakly, so it does nothing once the view is gone.
        Weak<LeagueHistoryView> w(v);
        root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (LeagueHistoryView* x = w.get()) x->close();
        };
        return root;
    });
    // These paths follow the element names above; renaming an element means changing them here and
    // in the methods that look them up.
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/totalInfo/infoTxt", "Panel/totalInfo/downInfo/cupInfo/text",
                                  "Panel/totalInfo/downInfo/scorerInfo/text", "Panel/mask/loading",
                                  "Panel/pages/Viewport/Content", "Panel/backBtn", "Panel/submitBtn"});
}
