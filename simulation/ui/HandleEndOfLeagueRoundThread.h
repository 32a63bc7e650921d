#pragma once
// Finishes one league round: the user's result and a quick simulation of
// every other fixture of every league on a worker thread, then the round
// counter, the week counter, the mail rules and the save on the main thread.

#include "engine/core/Handle.h"

#include "simulation/ui/EndOfRoundRunner.h"

/** The league end-of-round runner (object "HandleEndOfLeagueRoundThread"). At most one exists. */
class HandleEndOfLeagueRoundThread : public EndOfRoundRunner {
public:
    /** The running league runner, none when idle. */
    static inline eng::Weak<HandleEndOfLeagueRoundThread> instance;

    /** Starts a league runner for round. While one exists: the error
     *  "there have been a HandleEndOfLeagueRoundThread running", none, and the callback is never called. */
    static HandleEndOfLeagueRoundThread* run(std::optional<MatchResult> myResult, int round,
                                             std::function<void()> callBack, bool showLoading, bool saveNow);

protected:
    /** Every league's fixtures, so the worker never loads a resource. */
    void prepare() override;
    RoundWorker::Job job() const override;
    /** The round moves on from this runner's round, the week counter grows, the kits chosen for the
     *  user's match are cleared, the mail rules run, and the career is saved when asked. */
    void handBack(LeagueStatusVO& record) override;
    void releaseInstance() override;
};
