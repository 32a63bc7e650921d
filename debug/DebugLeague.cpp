/*
 * Puts a row of developer buttons on the career hub and carries out what they do to the current
 * career. attach builds the row and ties each button to a method through a weak reference. A
 * single skip resolves the next fixture or, once the season is over and its award is still open,
 * brings up the contract review; the season skip is a routine that repeats the single skip frame
 * by frame. The other buttons change coins, experience, gems or energy, or raise a switch. Methods
 * that work on the career fetch it afresh and do nothing when none is loaded.
 */
#include "debug/DebugLeague.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "career/ui/LeagueMainView.h"
#include "core/InitApplication.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/StageLoading.h"
#include "debug/ShowInDebugMode.h"
#include "debug/SkipMatchComp.h"
#include "matchday/ui/RoundFollowUps.h"
#include "services/CoinUtil.h"
#include "services/GemsUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"
#include "simulation/SkipNoMeRound.h"

#include <algorithm>

using eng::Object;
using namespace eng::ui;

DebugLeague* DebugLeague::attach(Object* hubRoot) {
    // Must sit on the same object as the DebugLeague, because skiper() looks for it there.
    hubRoot->addComponent<SkipMatchComp>();
    auto* d = hubRoot->addComponent<DebugLeague>();
    eng::Weak<DebugLeague> w(d);
    Object* panelParent = hubRoot->find("Panel");
    Object* row = Style::element("debugPanel", panelParent ? panelParent : hubRoot);
    // One row in the gap between the hub's buttons and its big button, clear of both.
    row->getComponent<RectTransform>()->place({0.5f, 0}, {0, 284}, {700, 72}, {0.5f, 0});
    auto* grid = row->addComponent<GridLayoutGroup>();
    // Seven cells of 96 and six gaps of 4 make 696, which just fits the row's width of 700; an
    // eighth button would not fit on the line.
    grid->cellSize = {96, 72};
    grid->spacing = {4, 0};
    grid->childAlignment = eng::TextAnchor::MiddleCenter;
    row->addComponent<ShowInDebugMode>();
    struct Entry {
        const char* name;
        const char* label;
        void (DebugLeague::*fn)();
    } entries[] = {{"skipBtn", "Skip match", &DebugLeague::debugSkipMarch},
                   {"skipAllBtn", "Skip season", &DebugLeague::debugSkipAllMarch},
                   {"coinBtn", "+100 coins", &DebugLeague::debugAddCoin},
                   {"expBtn", "+500 exp", &DebugLeague::onAddExp},
                   {"gemBtn", "+100 gems", &DebugLeague::onAddGem},
                   {"energyBtn", "-1 energy", &DebugLeague::onAddEnergy},
                   {"contractsBtn", "Offers", &DebugLeague::showContracts}};
    for (const Entry& e : entries) {
        Button* b = Style::button(row, e.name, e.label, ButtonKind::Secondary, {96, 72});
        // A button without a child named "Text" keeps its default label style.
        if (auto* t = b->object().find("Text") ? b->object().find("Text")->getComponent<eng::ui::Text>() : nullptr) {
            t->getComponent<RectTransform>()->stretch(4, 2, 4, 2);
            t->fontSize = eng::ui::TypeSize::small;
            t->lineSpacing = 0.9f;
            t->bestFit = true;
            t->minFontSize = 19;
        }
        // Copied out of the entry because the table is local and gone by the time a button is
        // pressed.
        auto fn = e.fn;
        b->onClick.add(
            [w, fn] {
                if (DebugLeague* x = w.get()) (x->*fn)();
            },
            eng::LifeRef(d));
    }
    return d;
}

// Prefers the league in the club's own status and falls back on myLeagueIndex. Without a career or
// a league it gives 0, and skipAll then takes any round from 1 on as past the last.
int DebugLeague::totalRounds() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return 0;
    const TeamStatusVO* me = c->myTeamStatus();
    LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(me ? me->leagueIndex : c->myLeagueIndex);
    return l ? l->totalRounds : 0;
}

SkipMatchComp* DebugLeague::skiper() {
    return getComponent<SkipMatchComp>();
}

void DebugLeague::debugSkipMarch() {
    // Refuses while a round, a stage load or another skip is under way, so two do not run over
    // each other.
    if (LeagueRoundRunner::instance || StageLoading::instance || SkipNoMeRound::instance) return;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    // Once finalAwardGot is set this branch is passed over and a press goes on to the skip below.
    if (c->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *c) && !c->finalAwardGot) {
        if (eng::Templates::has(CONTRACT_REVIEW))
            eng::Templates::instantiate(CONTRACT_REVIEW);
        else
            eng::Log::warn("the contract review is not available in this build");
        return;
    }
    SkipMatchComp* s = skiper();
    if (!s) return;
    AsynLoadingView::create();
    // The hub may be gone when the match is done. The cups are still simulated and the loading
    // view still closed then; only the refresh needs the hub.
    eng::Weak<DebugLeague> self(this);
    const bool ok = s->simNextMatch([self] {
        if (const auto& c = CookieForLeague::currentLeagueData())
            SimulateNoMeCupsBeforeRoundCommand().excute(World::loaded(), *c, false, runRoundFollowUps);
        if (DebugLeague* d = self.get())
            if (auto* hub = d->getComponent<LeagueMainView>()) hub->refreshView();
        AsynLoadingView::close();
    });
    if (!ok) {
        eng::Log::warn("too fast");
        // A refused skip must take its loading view down itself, or the view would stay up and
        // skipAll would go on counting as busy.
        AsynLoadingView::close();
    }
}

eng::Routine DebugLeague::skipAll() {
    int skipsPastLastRound = 0;
    while (true) {
        // Fetched again on each pass, because the career can be replaced or unloaded while the
        // routine waits for a frame.
        const auto& c = CookieForLeague::currentLeagueData();
        if (!c) {
            // Clearing the handle at each exit lets the next press start a new routine instead of
            // trying to stop a finished one.
            _skipAllCor = {};
            co_return;
        }
        // Frames spent waiting do not use up tries: the counter below is raised only when nothing
        // is running, the last round is past and the season is not over.
        const bool busy = LeagueRoundRunner::instance || StageLoading::instance || SkipNoMeRound::instance ||
                          AsynLoadingView::instance;
        const bool over = c->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *c);
        // Past the club's last league round the cups are skipped on until the season is over (a bounded
        // number of tries), and its end is met as a single skip meets it: with the contract review and
        // its bonus rather than past them.
        if (!busy && c->round > totalRounds() && (over || ++skipsPastLastRound > MAX_SKIPS_PAST_LAST_ROUND)) {
            // This last call finds the season over and the award open, so it opens the contract
            // review and skips no match.
            if (over && !c->finalAwardGot) debugSkipMarch();
            _skipAllCor = {};
            co_return;
        }
        debugSkipMarch();
        // Gives the engine a frame to move the started work on; without it the loop would never
        // hand back control.
        co_await eng::NextFrame{};
    }
}

void DebugLeague::debugSkipAllMarch() {
    // A second press stops the routine. A match it has already started is not called off and still
    // finishes through its own callback.
    if (_skipAllCor) {
        stopRoutine(_skipAllCor);
        _skipAllCor = {};
        return;
    }
    _skipAllCor = startRoutine(skipAll());
}

void DebugLeague::debugAddCoin() {
    if (const auto& c = CookieForLeague::currentLeagueData()) {
        CoinUtil::changeCoin(*c, ADD_COINS);
        CookieForLeague::saveCurrentLeague();
    }
}

void DebugLeague::onAddExp() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    // Capped at the maximum: 200 below it, a press adds 200 and not the full amount.
    c->exp = std::min(c->exp + ADD_EXP, ExpUtil::MAX_EXP);
    CookieForLeague::saveCurrentLeague(true);
    // Told after the change and the save, so listeners find the new value in place.
    LeagueSession::instance().onExpChange();
}

void DebugLeague::onAddGem() {
    if (const auto& c = CookieForLeague::currentLeagueData()) GemsUtil::changeGems(*c, ADD_GEMS);
}

void DebugLeague::onAddEnergy() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Takes energy away despite the method's name, and stops at zero so that it does not go
    // negative.
    if (!c || c->energy <= 0) return;
    c->energy -= 1;
    CookieForLeague::saveCurrentLeague(true);
    LeagueSession::instance().onEnergyChange();
}

void DebugLeague::showContracts() {
    // Only raises a static switch; no view is opened here and no career is needed.
    InitApplication::isBrzil = true;
}

void DebugLeague::onDestroy() {
    _destroyed = true;
}
