/*
 * Finishes a league round: prepare sets up every listed league's fixtures, the job plays the round
 * on a copy of the career, and handBack advances the counters and describes the round in a
 * RoundOutcome. The user's result goes in before the other fixtures are simulated.
 */
#include "simulation/ui/HandleEndOfLeagueRoundThread.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/WorldSimulator.h"

HandleEndOfLeagueRoundThread* HandleEndOfLeagueRoundThread::run(std::optional<MatchResult> myResult, int round,
                                                                RoundFollowUps followUps,
                                                                std::function<void()> callBack, bool saveNow) {
    return make("HandleEndOfLeagueRoundThread", instance, std::move(myResult), round, std::move(followUps),
                std::move(callBack), saveNow);
}

void HandleEndOfLeagueRoundThread::prepare() {
    TeamsConfigProxy::instance();
    for (const std::string& index : LeagueConfProxy::instance().getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(index);
}

RoundWorker::Job HandleEndOfLeagueRoundThread::job() const {
    // Result and round are captured by value, so later changes to the runner, such as handBack
    // advancing round, cannot reach the job.
    return [result = myResult, r = round](LeagueStatusVO& copy) {
        WorldSimulator::handleMyResult(result ? &*result : nullptr, r, copy);
        WorldSimulator::handleRestTeamsResults(r, copy);
    };
}

RoundOutcome HandleEndOfLeagueRoundThread::handBack(LeagueStatusVO& record) {
    RoundOutcome outcome;
    outcome.occasion = RoundOutcome::Occasion::LEAGUE_ROUND;
    outcome.played = true;
    outcome.round = round;
    outcome.userMatch = myResult.has_value();
    outcome.saveNow = saveNow;
    // The outcome has taken the old number by now: closing round 5 reports 5 and leaves both round
    // and record.round at 6. The record's round is set from the runner's, not counted up from its
    // own value.
    round = round + 1;
    record.round = round;
    ++record.totalWeeks;
    return outcome;
}

void HandleEndOfLeagueRoundThread::releaseInstance() {
    if (instance.get() == this || !instance) instance.reset();
}
