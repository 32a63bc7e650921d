// The two endings of the live match (part of MatchSimulator): the paid
// extra chance offered at the end of a close second half, and the extra-time
// clock of a tie that needs a winner (or an event match that allows it).

#include "simulation/MatchSimulator.h"

#include "core/behaviours/MessageTable.h"
#include "engine/core/Log.h"

#include <algorithm>

bool MatchSimulator::needGT() const {
    if (_gtUsed || _evo.isEvent()) return false;
    if (_evo.isLeague()) {
        const int behind = opponentTeamGoals() - myTeamGoals();
        return behind == 0 || behind == 1;
    }
    if (_evo.isCup()) return needGTForCup(_evo.cupID);
    return false;
}

bool MatchSimulator::needGTForCup(int) const {
    // Until the cup rounds are played, every cup match is a single match: the offer opens on a level
    // score or one goal behind, as in a league match.
    const int behind = opponentTeamGoals() - myTeamGoals();
    return behind == 0 || behind == 1;
}

bool MatchSimulator::needEXMatch(const EncounterVO& evo) const {
    if (evo.isEvent()) return evo.eventVO->haveET && result && result->team1Goals == result->team2Goals;
    // A cup tie needs a winner only in the cup's knockout rounds, which come with the cup rounds.
    return false;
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
    co_await eng::WaitSeconds{CLOCK_START_WAIT};
    co_await checkPause();
    co_await showETStartEvent(_eventManager->getETStartEvent());
    const std::vector<int> times = _eventManager->getETEventTimes();
    co_await checkPause();
    for (;;) {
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
