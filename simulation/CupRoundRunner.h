#pragma once
// Finishes one round of one cup: the user's result and the other fixtures of
// the cup round on a worker thread, then the cup's closing steps on the main
// thread, never sooner than 1 s after the start so a busy overlay does not
// flash, and the caller's follow-ups with what happened.

#include "engine/core/Handle.h"

#include "simulation/EndOfRoundRunner.h"

/** The cup end-of-round runner (object "CupRoundRunner"; once HandleEndOfCupRoundThread: a component,
 *  not a thread). At most one exists. */
class CupRoundRunner : public EndOfRoundRunner {
public:
    /** The running cup runner, none when idle. */
    static inline eng::Weak<CupRoundRunner> instance;
    /** Least real seconds from the worker's start to the completion. */
    static constexpr float MIN_SECONDS = 1.0f;

    int cupID = 0;  ///< the cup (round is the cup round)

    /** Starts a cup runner on the career in that world; followUps get its CUP_ROUND at the hand-back (saveNow: the save
     *  asked). While one exists: the error "there have been a CupRoundRunner running", none, and
     *  neither the follow-ups nor the callback are called. */
    static CupRoundRunner* run(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                               std::optional<MatchResult> myResult, int cupID, int cupRound, RoundFollowUps followUps,
                               std::function<void()> callBack, bool saveNow);

protected:
    /** Loads the world's configuration the worker reads. */
    void prepare() override;
    RoundWorker::Job job() const override;
    /** More than MIN_SECONDS of real time since the worker started. */
    bool ready() const override;
    /** The cup's closing steps (CupSimulator::handleEndOfRound). What happened: its CUP_ROUND (not
     *  played for a cup the season lacks, with a warning), with the user's match when he had a result
     *  and the save when asked. */
    RoundOutcome handBack(LeagueStatusVO& record) override;
    void releaseInstance() override;
};
