#pragma once
// The user's dribbling holder. He advances in hops: each hop rolls a stand-in
// ball ahead of him while his body follows, and at the end of every hop he
// shoots or hops again (while his shot is blocked and another player stands
// close ahead of him, five hops at most). The first hop's direction comes
// from DribbleDirFinder, the later ones turn towards the goal. The run-up and
// the team-mates use the static checks to decide whether a dribble is wanted.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

#include <string>

/** The dribbling holder. */
class DribbleAI : public BaseAI {
public:
    /** Length of a whole hop, m (the hop lasts its scale in seconds, so the ball runs at 5.5 m/s). */
    static constexpr float ORG_DRIBBLE_DIS = 5.5f;
    /** Hops after which the holder shoots whatever the situation. */
    static constexpr int MAX_HOPS = 5;
    /** The body stops this far short of the hop's ball target, m. */
    static constexpr float BODY_SHORT = 0.7f;
    /** Hop scale of an unblocked holder and of a first hop found among the rays. */
    static constexpr float FREE_SCALE = 0.9f, SEARCH_SCALE = 0.5f;
    /** Half arc of the first hop's ray fan, degrees. */
    static constexpr float SEARCH_HALF_DEGREE = 90;
    /** A later hop turns at once by up to this many degrees, a larger turn at least half. */
    static constexpr float WHOLE_TURN = 13;
    /** Volume of the dribble sound. */
    static constexpr float DRIBBLE_VOLUME = 0.38f;
    /** Turn rate towards the hop's direction, per second (a share of the turn). */
    static constexpr float TURN_RATE = 5;
    /** Speed the ball is taken to leave the last hop with, m/s. */
    static constexpr float SHOT_BALL_SPEED = 5;

    // Checks of the shot (m, degrees).
    static constexpr float TOO_FAR_Z = 18, CLOSE_ENOUGH_Z = 5;
    static constexpr float BLOCK_NEAR = 1.25f, BLOCK_FAR = 1.5f, BLOCK_ANGLE = 60;
    static constexpr float MUST_GOAL_DIS = 7, MUST_LINE_DIS = 6, MUST_KEEPER_DIS = 8;
    /** More user kicks than this in an attempt make every holder shoot. */
    static constexpr int MUST_KICKS = 3;
    /** A player this close (m) and ahead of the holder stops his shot. */
    static constexpr float CROWD_DIS = 1.2f, CROWD_OPPONENT_AHEAD = 0.5f;

    eng::Weak<eng::Object> _keeper;
    float _playerTall = 0;
    std::string fakeBallPrefab = "prefabs/FakeDribblingBall";
    float dribbleDisScale = 1;
    eng::Weak<eng::Object> fakeBall;
    /** Hops started so far (read by the opponents). */
    int dribbleNum = 0;
    /** Dribble touches the creator allows (1 after a run-up); the hop rules decide. Not read. */
    int maxDribbleNum = MAX_HOPS;
    /** Entered from a run-up: one long hop straight on, then the shot. */
    bool fromRunToShootAI = false;
    eng::Vec3 _playerTargetPos;
    eng::RoutineHandle _cor;
    /** Progress of the current hop, 0..1 (read by the opponents). */
    float dribbleProgress = 0;
    bool _isRunning = false;
    eng::Vec3 dribbleDir{0, 0, -1};
    eng::Vec3 _targetPos, _startPos;

    float dribbleDis() const { return ORG_DRIBBLE_DIS * dribbleDisScale; }
    float duration() const { return dribbleDisScale; }

    /** A dribble along dir is not wanted: near the goal or its line, the next hop off the view, the
     *  keeper close, or heading well off the goal's direction near it. */
    static bool isCloseToDoorOrKeeper(eng::Object* player, const eng::Vec3& dir);
    /** The user has kicked more than 3 times, or the player is close to the goal or the keeper. */
    static bool mustShot(eng::Object* player);
    /** The player should not shoot yet from here: too far, facing away, or an opponent in the way. */
    static bool blockShoot(eng::Object* player);

    void awake() override;
    void start() override;

    void setDribbleDirForShoot();
    /** The next hop turns towards the goal (its near post when he is beside it). */
    void setDribbleDir();
    void nextDribble();
    /** The end of a hop: the shot, another hop, or despair when the attempt is lost. */
    void OnReachBall();
    void goShootState();
    bool tooCloseToOtherPlayer() const;

private:
    eng::Routine hop();
    void rotateToBall();
    void switchAni();
    bool _handedOver = false;
};
