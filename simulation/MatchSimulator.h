#pragma once
// The simulator of the match being played. This is the part the kick scene
// reads so far (its presence, the fixture, the minute and the events already
// played); the live simulation comes with the match simulation.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "simulation/EncounterVO.h"
#include "simulation/MatchEventVO.h"
#include "simulation/LeagueReplayData.h"
#include "simulation/MatchResult.h"
#include "simulation/PlayerControlResultVO.h"

#include <optional>
#include <vector>

/** One simulated match; exists while a match runs, its chances included. */
class MatchSimulator : public eng::Component {
public:
    /** The simulator of the match being played, none outside one. */
    static inline eng::Weak<MatchSimulator> instance;

    EncounterVO evo;                          ///< the fixture being played
    int currentFullTime = 0;                  ///< the match minute (plus 45 in the second half)
    std::vector<MatchEventVO> passedEventList;  ///< events already played
    int enemeyTeam = 0;  ///< id of the user's opponent
    int myTeam = 0;      ///< id of the user's side
    int team1 = 0;       ///< id of the first-named (home) team
    /** The running result; none before the match starts. */
    std::optional<MatchResult> result;
    int currentTime = 0;       ///< the minute within the half
    bool isFirstHalf = true;
    MatchEventVO currentMatchEvent;  ///< the event being played (action 3: a free kick)

    // The hand-back of a user chance (the kick scene calls these when the chance is over).
    /** The recorded chances of this match. */
    std::vector<LeagueReplayData> replays;
    /** The simulator waits for the user's chance. */
    bool isWaitingPlayerOperate = false;
    int playerControlTimes = 0;  ///< user chances played
    int playerShootTimes = 0;    ///< user shooting chances played
    /** Keeps a recording of the chance, stamped with the match minute. */
    void addReplay(std::shared_ptr<ReplayData> data, bool isGoal, bool isMiss, bool isAssit);
    /** Hands a user chance to the kick scene: the situation is generated from the event (its
     *  kind, whether it is a goal attempt, and an easier shot while the user has had few shots
     *  against this opponent) and the kick scene starts behind the loading overlay. The simulator
     *  waits for the outcome (`isWaitingPlayerOperate`) until onPlayerOprateDone. */
    void goKickScene(const MatchEventVO& vo);
    /** Takes the outcome of the user's chance onto the current event and stops waiting. */
    void onPlayerOprateDone(const PlayerControlResultVO& res);

    void awake() override;
};
