#pragma once
// Finishes one league round: the user's result and a quick simulation of
// every other fixture of every league on a worker thread, then the round
// counter and the week counter on the main thread, and the caller's
// follow-ups (mail rules, kits, save) with what happened.

#include "engine/core/Handle.h"

#include "simulation/EndOfRoundRunner.h"

/** The league end-of-round runner (object "LeagueRoundRunner"; once HandleEndOfLeagueRoundThread: a
 *  component, not a thread). At most one exists. */
class LeagueRoundRunner : public EndOfRoundRunner {
public:
    /** The running league runner, none when idle. */
    static inline eng::Weak<LeagueRoundRunner> instance;

    /** Starts a league runner for round of the career in that world; followUps get its LEAGUE_ROUND at the hand-back
     *  (saveNow: the save asked). While one exists: the error "there have been a LeagueRoundRunner
     *  running", none, and neither the follow-ups nor the callback are called. */
    static LeagueRoundRunner* run(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                                  std::optional<MatchResult> myResult, int round, RoundFollowUps followUps,
                                  std::function<void()> callBack, bool saveNow);

protected:
    /** Every league's fixtures, so the worker never loads a resource. */
    void prepare() override;
    RoundWorker::Job job() const override;
    /** The round moves on from this runner's round and the week counter grows. What happened: the
     *  round played, with the user's match when he had a result and the save when asked. */
    RoundOutcome handBack(LeagueStatusVO& record) override;
    void releaseInstance() override;
};
