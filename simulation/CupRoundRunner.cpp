/*
 * Splits the closing of a cup round in two: a job that computes results on a copy of the career,
 * and a hand-back that runs the cup's closing steps on the record it is given.
 */
#include "simulation/CupRoundRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupSimulator.h"

CupRoundRunner* CupRoundRunner::run(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                                    std::optional<MatchResult> myResult, int cupID, int cupRound,
                                    RoundFollowUps followUps, std::function<void()> callBack, bool saveNow) {
    CupRoundRunner* r = make("CupRoundRunner", instance, world, career, std::move(myResult), cupRound,
                             std::move(followUps), std::move(callBack), saveNow);
    // The job and the hand-back both read this id, so it has to be set before either is asked for.
    if (r) r->cupID = cupID;
    return r;
}

void CupRoundRunner::prepare() {}

// Captures its inputs by value, so the worker does not read the runner's fields. The cup is looked
// up inside the copy, and the user's result is entered before the other matches.
RoundWorker::Job CupRoundRunner::job() const {
    return [w = *world, result = myResult, id = cupID, r = round](LeagueStatusVO& copy) {
        if (CupStatusVO* cup = CupSimulator::getCupStatusVO(id, copy))
            CupSimulator::handleMyResult(w, result ? &*result : nullptr, *cup, copy);
        CupSimulator::handleRestTeamsResults(w, r, id, copy);
    };
}

bool CupRoundRunner::ready() const {
    return eng::Time::realtimeSinceStartup() - _startTime > MIN_SECONDS;
}

RoundOutcome CupRoundRunner::handBack(LeagueStatusVO& record) {
    RoundOutcome outcome;
    outcome.occasion = RoundOutcome::Occasion::CUP_ROUND;
    outcome.round = round;
    outcome.cupID = cupID;
    if (CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, record))
        outcome = CupSimulator::handleEndOfRound(*world, *cup, record);
    else
        eng::Log::warn(eng::cat("no cup ", cupID, " in the season to close round ", round, " of"));
    // Set after the closing steps, because their outcome replaces the whole record above.
    outcome.userMatch = myResult.has_value();
    outcome.saveNow = saveNow;
    return outcome;
}

// Clears the handle only if it is this runner's or already dead, so another live runner stays
// registered.
void CupRoundRunner::releaseInstance() {
    if (instance.get() == this || !instance) instance.reset();
}
