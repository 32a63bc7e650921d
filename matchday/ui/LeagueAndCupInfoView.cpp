/*
 * Runs the tables screen as a small state machine over the competition shown (leagueIndex, or
 * cupID when that is empty) and the tab in _currentTable. A change of either goes through
 * refreshView(), which corrects the tab, removes the old view and creates the new one at once or
 * after hideDuration. _currentView holds the view on screen or leaving, and pending_ the creation
 * still to come. Delayed callbacks hold the frame weakly, and closing_ blocks input once the way
 * back to the hub has begun.
 */
#include "matchday/ui/LeagueAndCupInfoView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "core/Cookie.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UISlideEffect.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/CupScheduleView.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"
#include "matchday/ui/StandingsFrameTemplate.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"

using namespace eng;
using namespace eng::ui;

LeagueAndCupInfoView* LeagueAndCupInfoView::create() {
    Object* o = Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueAndCupInfoView>() : nullptr;
}

// Opens on the competition of the match found for the user's team in the current round, with the
// user's league as the default.
void LeagueAndCupInfoView::start() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (vo) {
        leagueIndex = vo->myLeagueIndex;
        _currentTable = TAB_TABLE;
        const TeamStatusVO* mine = vo->myTeamStatus();
        std::shared_ptr<EncounterVO> e = AllEncounterUtil::getEncounterVO(
            World::loaded(), *vo, vo->myTeam, vo->round, mine ? mine->leagueIndex : vo->myLeagueIndex, true);
        if (e && e->isCup())
            if (const CupStatusVO* s = CupSimulator::getCupStatusVO(e->cupID, *vo)) {
                CupVOPtr info = s->info(World::loaded());
                // A cup past its group stage opens on the bracket: with 6 group rounds, round 6
                // still shows the groups and round 7 the bracket.
                _currentTable = info && s->round > info->totalRoundsInGroupStage() ? TAB_KNOCKOUT : TAB_TABLE;
                // isLeague() tests this string, so it must be emptied for cupID to count.
                leagueIndex.clear();
                cupID = e->cupID;
            }
    }
    refreshView(true);
}

ALeagueLeaderBoard* LeagueAndCupInfoView::currentView() const {
    Object* o = _currentView.get();
    return o ? o->getComponent<ALeagueLeaderBoard>() : nullptr;
}

void LeagueAndCupInfoView::refreshView(bool now) {
    // Comes first because it may change _currentTable, which createTabView() reads.
    refreshTabUI();
    hideCurrentView(now);
    // Drops a creation left from an earlier competition switch; otherwise that one and the new one
    // would both add a tab view.
    pending_.kill();
    if (now) {
        createTabView();
    } else {
        // Until this fires, _currentView still refers to the leaving view, so a tab press in the
        // meantime can destroy it at once.
        Weak<LeagueAndCupInfoView> self(this);
        pending_ = Tweens::delayedCall(LifeRef(this), hideDuration, [self] {
            if (LeagueAndCupInfoView* v = self.get()) v->createTabView();
        });
    }
    // The name changes right away, even while the old view is still leaving; a competition that is
    // not found clears it.
    std::string name;
    if (isLeague()) {
        if (LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex)) name = l->name;
    } else if (CupVOPtr c = CupConfProxy::instance().getCupVO(cupID)) {
        name = c->name;
    }
    if (Object* t = object().find("Panel/top/league/Text"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(name);
}

// Overwrites _currentView without removing what it held, so hideCurrentView() has to come first.
// The cup views get cupID and the league views leagueIndex, while the scorers' view gets both.
void LeagueAndCupInfoView::createTabView() {
    ALeagueLeaderBoard* v = nullptr;
    const bool league = isLeague();
    switch (_currentTable) {
        case TAB_TABLE:
            if (league)
                v = LeagueLeaderboardView::create(leagueIndex);
            else
                v = CupGroupStageView::create(cupID);
            break;
        case TAB_KNOCKOUT:
            // A league has no bracket; refreshTabUI() has moved such a case to the table tab
            // before this runs.
            if (!league) v = KnockoutView::create(cupID);
            break;
        case TAB_FIXTURES:
            if (league)
                v = LeagueScheduleView::create(leagueIndex);
            else
                v = CupScheduleView::create(cupID);
            break;
        case TAB_SCORERS:
        case TAB_ASSISTS:
            v = ScorerAndAssisterLeaderBoardView::create(leagueIndex, cupID, _currentTable == TAB_SCORERS);
            break;
        default:
            break;
    }
    _currentView = v ? &v->object() : nullptr;
}

void LeagueAndCupInfoView::refreshTabUI() {
    // The tab survives a competition switch, so going from a cup's bracket to a league would
    // otherwise leave a tab selected whose button is hidden below.
    if (isLeague() && _currentTable == TAB_KNOCKOUT) _currentTable = TAB_TABLE;
    if (Object* t = object().find("Panel/top/btns/table/Text"))
        if (Text* txt = t->getComponent<Text>()) txt->setText(LM::getText(isLeague() ? "table" : "groupTab"));
    if (Object* k = object().find("Panel/top/btns/knockout")) k->setActive(!isLeague());
    // Relies on tabBtns being in tab index order.
    for (size_t i = 0; i < tabBtns.size(); ++i)
        if (Button* b = tabBtns[i].get()) StandingsFrameTemplate::showTab(*b, static_cast<int>(i) == _currentTable);
}

void LeagueAndCupInfoView::hideCurrentView(bool now) {
    Object* o = _currentView.get();
    if (!o) return;
    if (now) {
        Object::destroy(o);
        _currentView = nullptr;
    } else if (ALeagueLeaderBoard* v = o->getComponent<ALeagueLeaderBoard>()) {
        // The handle is kept here, unlike above, so currentView() can still return the view while
        // it leaves.
        v->close();
    }
}

void LeagueAndCupInfoView::onSwitchTable(int dex) {
    // Pressing the tab already shown does nothing, so it does not cut a running hand-over short.
    if (closing_ || _switching || dex == _currentTable || dex < 0 || dex >= TAB_COUNT) return;
    _currentTable = dex;
    refreshView(true);
    // Further presses are dropped until the timer clears this flag, since each accepted one
    // destroys and rebuilds a whole view.
    _switching = true;
    Weak<LeagueAndCupInfoView> self(this);
    unlock_ = Tweens::delayedCall(LifeRef(this), SWITCH_LOCK_SECONDS, [self] {
        if (LeagueAndCupInfoView* v = self.get()) v->_switching = false;
    });
    SoundManager::playSound(&SoundManager::tab);
}

void LeagueAndCupInfoView::onSwichLeague() {
    if (closing_) return;
    Cookie::setCupHint(true);
    Weak<LeagueAndCupInfoView> self(this);
    ChooseCupOrLeagueView::create(
        [self](const std::string& index, int cup) {
            if (LeagueAndCupInfoView* v = self.get()) v->onCompetitionChosen(index, cup);
        },
        isLeague() ? ChooseCupOrLeagueView::LEAGUE_TAB : ChooseCupOrLeagueView::CUP_TAB);
}

void LeagueAndCupInfoView::onCompetitionChosen(const std::string& index, int cup) {
    if (closing_) return;
    // Exactly one of the two is meant to count: ("", 6) shows cup 6, while a league index makes
    // cupID irrelevant to isLeague().
    leagueIndex = index;
    cupID = cup;
    refreshView(false);
}

void LeagueAndCupInfoView::close() {
    if (closing_) return;
    // Set before anything else so that a second press, a tab press or a late answer from the
    // picker finds the screen already closing.
    closing_ = true;
    // Without this a waiting hand-over could create a tab view during the close.
    pending_.kill();
    hideCurrentView(false);
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    Weak<LeagueAndCupInfoView> self(this);
    DelayCall::call(
        [self] {
            if (LeagueAndCupInfoView* v = self.get()) Object::destroy(&v->object());
            // Stands outside the null check, so the hub is opened even if the frame is already
            // gone when this runs.
            screenLinks().careerHub();
        },
        hideDuration);
}

void LeagueAndCupInfoView::registerTemplate() {
    StandingsFrameTemplate::registerTemplate();
}
