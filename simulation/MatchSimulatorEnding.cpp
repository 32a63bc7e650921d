// The two endings of the live match (part of MatchSimulator): the paid
// extra chance offered at the end of a close second half, and the extra-time
// clock of a tie that needs a winner (or an event match that allows it).

#include "engine/core/Log.h"

#include "core/behaviours/MessageTable.h"
#include "core/career/LeagueStatusVO.h"
#include "simulation/CupSimulator.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>

namespace {

/** The season's cup of that id in the career of the match (null: none), or null. */
const CupStatusVO* cupOfMatch(const LeagueStatusVO* career, int cupID) {
    return career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr;
}

}  // namespace

bool MatchSimulator::needGT() const {
    if (_gtUsed || _evo.isEvent()) return false;
    if (_evo.isLeague()) {
        const int behind = opponentTeamGoals() - myTeamGoals();
        return behind == 0 || behind == 1;
    }
    if (_evo.isCup()) return needGTForCup(_evo.cupID);
    return false;
}

bool MatchSimulator::needGTForCup(int cupID) const {
    const int behindToday = opponentTeamGoals() - myTeamGoals();
    const CupStatusVO* status = cupOfMatch(_career.get(), cupID);
    CupVOPtr info = status ? status->info(*_world) : nullptr;
    if (!status || !info || !result || !info->isMustWinOrLoseRound(status->round))
        return behindToday == 0 || behindToday == 1;
    // A tie that must have a winner: none for a side that already wins it.
    const int tie = CupSimulator::getResultOf2Teams(*_world, _evo, *result, *status);
    if ((tie == -1 && _myTeam == _evo.team1) || (tie == 1 && _myTeam == _evo.team2)) return false;
    // The legs played so far and this match's goals make the tie's score.
    const MatchResult legs = CupSimulator::getAggMatchResult(*_world, _team1, _team2, status->round, status);
    const bool mineFirst = legs.team1 == _myTeam;
    const int mine = (mineFirst ? legs.team1Goals : legs.team2Goals) + myTeamGoals();
    const int theirs = (mineFirst ? legs.team2Goals : legs.team1Goals) + opponentTeamGoals();
    return theirs - mine == 0 || theirs - mine == 1;
}

bool MatchSimulator::needEXMatch(const EncounterVO& evo) const {
    if (evo.isEvent()) return evo.eventVO->haveET && result && result->team1Goals == result->team2Goals;
    if (!evo.isCup() || !result) return false;
    const CupStatusVO* status = cupOfMatch(_career.get(), evo.cupID);
    CupVOPtr info = status ? status->info(*_world) : nullptr;
    return info && info->isMustWinOrLoseRound(status->round) &&
           CupSimulator::getResultOf2Teams(*_world, evo, *result, *status) == 0;
}

eng::Routine MatchSimulator::waitForGT() {
    if (needGT()) {
        needWaitGT = true;
        if (MessageTable::send(object(), MSG_OPEN_GOAL_ATTEMPT, _evo) == 0) {
            eng::Log::warn("no screen offers the goal attempt; the match goes on without it");
            needWaitGT = false;
        }
    } else {
        needWaitGT = false;
    }
    while (needWaitGT) co_await eng::NextFrame{};
    _gtUsed = true;
    eng::Log::info("waitForGT over");
}

void MatchSimulator::addGoalAttemptForLast() {
    if (MatchEventManager* em = _eventManager.get())
        em->addGoalAttempEvent(std::max(GOAL_ATTEMPT_MIN_MINUTE, _currentTime), _isFirstHalf);
    needWaitGT = false;
}

eng::Routine MatchSimulator::tickForET() {
    const int period = _period;
    co_await eng::WaitSeconds{CLOCK_START_WAIT};
    co_await checkPause();
    co_await showETStartEvent(_eventManager->getETStartEvent());
    const std::vector<int> times = _eventManager->getETEventTimes();
    co_await checkPause();
    for (;;) {
        if (period != _period) co_return;
        ++_currentTime;
        if (!_goalInET && std::find(times.begin(), times.end(), _currentTime) != times.end()) {
            // The first two in time are the user's chances, the later ones the opponent's.
            _eventManager->addETEvent(_etEventNum < ET_MY_CHANCES, _currentTime);
            ++_etEventNum;
        }
        MatchEventPtr ev = currentMatchEvent();
        if ((_goalInET && _currentTime >= ET_GOAL_END_MINUTE) || _currentTime >= ET_MAX_MINUTE)
            ev = _eventManager->getEndEvent(_currentTime, false, true);
        if (ev) {
            co_await addMatchEvent(ev);
            if (ev->isEndEvent) {
                _isRunning = false;
                co_return;
            }
        }
        co_await eng::WaitSeconds{minuteStep()};
        co_await checkPause();
    }
}
