/*
 * Fills one board with the sorted scorers or assisters of a league or a cup, as the fields cupID
 * and _isForScorer choose. create sets the fields on a new instance of the template, start runs
 * refreshView, and a switch of competition changes one field and runs refreshView again from the
 * callback it hands to startSwitch. The notice of an empty board is worked from two ends:
 * refreshView fades it in and close fades it out. The paths looked up here are the ones
 * registerTemplate builds and declares.
 */
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/ui/LeagueScorerRender.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Height of the title bar. registerTemplate also derives the list's top from it (TAB_TOP + 76 +
// 8), so a taller bar pushes the list down and keeps the gap of 8.
constexpr float BOARD_TOP_H = 76;

// Null when the notice or its group is missing, so the caller tests the result before it starts a
// fade.
CanvasGroup* noticeOf(Object& view) {
    Object* n = view.find("mask/nodata");
    return n ? n->getComponent<CanvasGroup>() : nullptr;
}
}  // namespace

ScorerAndAssisterLeaderBoardView* ScorerAndAssisterLeaderBoardView::create(const std::string& leagueIndex, int cupID,
                                                                           bool forScorer) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ScorerAndAssisterLeaderBoardView>() : nullptr;
    if (!v) return nullptr;
    // start reads these three fields through refreshView, so they have to be set before it runs.
    v->leagueIndex = leagueIndex;
    v->cupID = cupID;
    v->_isForScorer = forScorer;
    return v;
}

void ScorerAndAssisterLeaderBoardView::start() {
    refreshView();
}

// A cupID other than 0 wins over leagueIndex: with cupID 7 and a league index also set, the cup's
// list is shown. Without a career the list is an empty one, so the board still gets its title and
// the notice instead of stopping half filled.
void ScorerAndAssisterLeaderBoardView::refreshView() {
    DataProvider rows;
    const auto& career = CookieForLeague::currentLeagueData();
    if (!career)
        rows = DataProviderUtil::getDataProvier(std::vector<PlayerScoreVO>{});
    else if (cupID != 0)
        rows = _isForScorer
                   ? DataProviderUtil::getDataProvier(CupSimulator::getTopScores(World::loaded(), *career, cupID, true))
                   : DataProviderUtil::getDataProvier(
                         CupSimulator::getTopAssisters(World::loaded(), *career, cupID, true));
    else
        rows = _isForScorer ? DataProviderUtil::getDataProvier(
                                  StatisticsUtil::getTopScores(World::loaded(), *career, leagueIndex, true))
                            : DataProviderUtil::getDataProvier(
                                  StatisticsUtil::getTopAssister(World::loaded(), *career, leagueIndex, true));
    // Read before the std::move below, which hands the rows to the list and leaves nothing here to
    // ask.
    const bool empty = rows->empty();
    if (SimpleVList* l = mainList()) l->setDataProvider(std::move(rows));
    if (Object* n = object().find("mask/nodata")) {
        n->setActive(empty);
        if (Text* t = n->getComponentInChildren<Text>(true))
            t->setText(LM::getText(_isForScorer ? "noScorers" : "noAssists"));
        // Alpha goes back to 0 first, so a switch from one empty board to another plays the fade
        // again. The notice waits 0.3 s and fades for 0.5 s, so it is fully visible after 0.8 s.
        if (CanvasGroup* g = n->getComponent<CanvasGroup>(); g && empty) {
            g->alpha = 0;
            UITween::fade(*g, 1.0f, NODATA_FADE).setDelay(NODATA_DELAY);
        }
    }
    if (Object* t = object().find("top/info/Text"))
        if (Text* txt = t->getComponent<Text>())
            txt->setText(LM::getText(_isForScorer ? "scorerBoard" : "assistBoard"));
    // Both marks stand at the same place over the score column, so exactly one of them may be
    // active.
    if (Object* i = object().find("top/iconInfo/icon1")) i->setActive(_isForScorer);
    if (Object* i = object().find("top/iconInfo/icon2")) i->setActive(!_isForScorer);
}

void ScorerAndAssisterLeaderBoardView::close() {
    // A close already under way ends here, so the fade and the leave are not started a second
    // time.
    if (closing_) return;
    stopAllRoutines();
    if (CanvasGroup* g = noticeOf(object())) {
        // The fade-in may still be running or waiting out its delay. Left alive, it would pull
        // alpha back towards 1 against the fade-out.
        Tweens::killTweensOf(g);
        UITween::fade(*g, 0.0f, NODATA_FADE);
    }
    leave("top");
}

void ScorerAndAssisterLeaderBoardView::switchLeague(const std::string& index) {
    leagueIndex = index;
    Log::info("selected league " + index);
    scrollToTop();
    // The callback can run after the view is gone. The weak handle then gives null and the refresh
    // is skipped, where a captured this would dangle.
    Weak<ScorerAndAssisterLeaderBoardView> self(this);
    startSwitch([self] {
        if (auto* v = self.get()) v->refreshView();
    });
}

// Keeps leagueIndex as it is: a non-zero id only overrides it in refreshView, and an id of 0
// brings that league's board back.
void ScorerAndAssisterLeaderBoardView::swichCup(int id) {
    cupID = id;
    Log::info("selected cup " + std::to_string(id));
    scrollToTop();
    Weak<ScorerAndAssisterLeaderBoardView> self(this);
    startSwitch([self] {
        if (auto* v = self.get()) v->refreshView();
    });
}

void ScorerAndAssisterLeaderBoardView::registerTemplate() {
    LeagueScorerRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        using K = StandingsKit;
        using R = LeagueScorerRender;
        Object* root = core::viewRoot("ScorerAndAssisterLeaderBoardView", K::TAB_ORDER, parent);
        Object* top = K::headBar(root, "top", K::TAB_TOP);
        top->getComponent<RectTransform>()->setSizeDelta({-2 * K::SIDE, BOARD_TOP_H});
        Object* info = Style::element("info", top);
        info->getComponent<RectTransform>()->stretch();
        // Starts at 24 and is SCORE_X - 40 wide, so the title ends 16 units before the score
        // column.
        ListKit::cell(info, "Text", 24, R::SCORE_X - 40, TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
        Object* icons = Style::element("iconInfo", top);
        icons->getComponent<RectTransform>()->stretch();
        // The middle of the rows' score column, so the mark stands over the numbers it describes.
        const float iconX = R::SCORE_X + R::SCORE_W / 2;
        ListKit::icon(icons, "icon1", StandingsArt::icon(StandingsIcon::Ball), iconX, 44);
        ListKit::icon(icons, "icon2", StandingsArt::icon(StandingsIcon::Boot), iconX, 44);
        top->addComponent<UISlideEffect>();
        SimpleVList* list =
            ListKit::list(root, "ui/league/LeagueScorerRender", K::SIDE, 20, K::SIDE, K::TAB_TOP + BOARD_TOP_H + 8);
        // The notice goes under the list's own parent, which gives it the path "mask/nodata" that
        // refreshView and close search for.
        Object* mask = list->object().parent();
        Object* notice = Style::element("nodata", mask);
        notice->getComponent<RectTransform>()->place({0.5f, 1}, {0, -160}, {600, 200}, {0.5f, 1});
        // Starts invisible, so nothing flashes up before refreshView has decided whether the board
        // is empty.
        notice->addComponent<CanvasGroup>()->alpha = 0;
        Image* card = Style::image(notice, "bg", Palette::surface, Style::roundedPanel());
        card->getComponent<RectTransform>()->stretch();
        card->raycastTarget = false;
        Text* t =
            Style::text(&card->object(), "Text", "", TypeSize::body, Palette::textMuted, TextAnchor::MiddleCenter);
        t->getComponent<RectTransform>()->stretch(30, 20, 30, 20);
        // Lets a long translation shrink to fit the card, down to size 18.
        t->bestFit = true;
        t->minFontSize = 18;
        auto* view = root->addComponent<ScorerAndAssisterLeaderBoardView>();
        view->leagueList = K::leagueList(root);
        return root;
    });
    ViewPaths::declare(TEMPLATE, {"top", "top/info/Text", "top/iconInfo/icon1", "top/iconInfo/icon2", "mask",
                                  "mask/list", "mask/nodata", "leagueList"});
}
