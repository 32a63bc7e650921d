#pragma once
// Plays on every round (league and cups) in which the user has no fixture,
// until he has one again or the whole season is over. The screens show its
// progress (career/ui/RoundSkipOverlay) through the hooks it calls.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "core/data/World.h"
#include "simulation/RoundOutcome.h"

#include <functional>
#include <memory>
#include <optional>

class LeagueStatusVO;

/**
 * The round skipper (object "SkipNoMeRound") of the career it was given, which it holds without keeping
 * it alive (once it has gone, the skipper finishes). At most one exists. Each round: the cup rounds due on it
 * without the user are played at once, then the league round goes to the league runner, whose callback
 * checks again. A league round is handed to the runner only while no end-of-round runner exists (it
 * waits frame by frame), so a refused run never leaves the skipper hanging. Each cup round it closes
 * and each league round goes to the follow-ups; finishing calls back, then gives the follow-ups one
 * ROUNDS_SKIPPED (played when any round was, the save asked). It shows nothing itself.
 */
class SkipNoMeRound : public eng::Component {
public:
    /** The running skipper, none when idle. */
    static inline eng::Weak<SkipNoMeRound> instance;

    /** What the screens show of the skipper, each hook optional: begin on its first frame, progress (the
     *  percent of progressPercent) as each league round goes to the runner, end when it goes. */
    struct Shown {
        std::function<void()> begin;
        std::function<void(int percent)> progress;
        std::function<void()> end;
    };

    std::weak_ptr<LeagueStatusVO> career;  ///< the career whose rounds it plays
    std::optional<World> world;            ///< the world it plays them in
    std::function<void()> callBack;        ///< called when the skipper finishes, or none
    RoundFollowUps followUps;              ///< the follow-ups of every round it plays and of its end, or none
    Shown shown;                           ///< set by the screen that shows the progress
    int _startRound = 0;                   ///< the career round when it began
    int maxRounds = 0;                     ///< the end round of the progress display
    bool anyChange = false;                ///< some round was played

    /** Starts the skipper on the career in that world; while one exists: the error "there have been a SkipNoMeRound"
     *  and none. */
    static SkipNoMeRound* create(const World& world, const std::shared_ptr<LeagueStatusVO>& career,
                                 std::function<void()> callBack, RoundFollowUps followUps);
    /** The progress shown for the career round: the share of rounds played from _startRound to
     *  maxRounds, 100 when that span is empty, within 0..100. */
    int progressPercent(int round) const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /** Finishes, waits for a runner to go, or plays the current round. */
    void check();
    void playRound(const std::shared_ptr<LeagueStatusVO>& vo);
    void finish();

    bool waiting_ = false;  ///< waits for an end-of-round runner to go
    bool finished_ = false;
};
