/*
 * Supplies the league's own steps of the end-of-round flow: prepare runs the fixture loading, job
 * packs the simulation into a self-contained function that writes to a copy of the career record,
 * and handBack advances the counters and reports the round.
 */
#include "simulation/LeagueRoundRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/WorldSimulator.h"

LeagueRoundRunner* LeagueRoundRunner::run(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                                          std::optional<MatchResult> myResult, int round, RoundFollowUps followUps,
                                          std::function<void()> callBack, bool saveNow) {
    return make("LeagueRoundRunner", instance, world, career, std::move(myResult), round, std::move(followUps),
                std::move(callBack), saveNow);
}

void LeagueRoundRunner::prepare() {
    for (const std::string& index : world->leagues.getLeagueIndexList())
        LeagueEncounterUtil::initEncounterConf(*world, index);
}

// World, result and round are captured by value, so the function never reaches back into the
// runner. Without a user result handleMyResult gets null.
RoundWorker::Job LeagueRoundRunner::job() const {
    return [w = *world, result = myResult, r = round](LeagueStatusVO& copy) {
        WorldSimulator::handleMyResult(w, result ? &*result : nullptr, r, copy);
        WorldSimulator::handleRestTeamsResults(w, r, copy);
    };
}

RoundOutcome LeagueRoundRunner::handBack(LeagueStatusVO& record) {
    RoundOutcome outcome;
    outcome.occasion = RoundOutcome::Occasion::LEAGUE_ROUND;
    outcome.played = true;
    outcome.round = round;
    outcome.userMatch = myResult.has_value();
    outcome.saveNow = saveNow;
    // outcome.round is read before this step: a runner for round 5 reports 5 and leaves the record
    // at 6.
    round = round + 1;
    record.round = round;
    ++record.totalWeeks;
    return outcome;
}

void LeagueRoundRunner::releaseInstance() {
    if (instance.get() == this || !instance) instance.reset();
}
