#pragma once
// The keeper's decision chain as a rule over one frame's facts: the checks
// run in a fixed order and the first that acts names the action. KeeperAI
// gathers the facts each frame and carries the action out; tests feed the
// rule directly.

#include "engine/math/Vector.h"

/** What the keeper does this frame. */
enum class KeeperAction {
    HAPPY,             ///< the attempt failed: relief or applause
    GOAL,              ///< a goal: the after-goal reaction
    WAIT,              ///< no shot under way
    LATE,              ///< beaten at close range
    SAVE_BACK,         ///< quick save: a jump back from the spot
    SAVE_LOW,          ///< quick save: a low block on the spot
    REACT_TURN,        ///< still in the reaction window: turn to the ball and slow down
    REACT_HOLD,        ///< the ball is still far: hold still
    JUMP_DROP,         ///< jump for a ball dropping onto the keeper
    DIVE,              ///< dive for the crossing
    JUMP,              ///< jump for the crossing
    MOVE_TO_BALL,      ///< run to the ball
    JUMP_BACK,         ///< jump back for a ball dropping under the bar
    BACK_PEDAL,        ///< run back towards the goal line
    STEP_TO_CROSSING,  ///< step (or turn) towards the crossing
    TAKE_POSITION,     ///< run to the stand point
    CORNER_BALL,       ///< come for a high ball
    IDLE_TURN,         ///< nothing acted: turn to the ball when slow
    NONE,              ///< nothing acted and moving
};

/** The facts of one frame. Heights and positions in metres, times in seconds. */
struct KeeperFacts {
    bool isLose = false, isWin = false, shooted = true;
    float now = 0, startTime = 0;
    eng::Vec3 keeperPos, keeperVel;
    eng::Vec3 ballPos, ballVel;
    bool danger = false;   ///< the ball heads for the goal mouth at under 45°
    eng::Vec3 crossing;    ///< predicted crossing of the keeper's plane
    float reachTime = -1;  ///< seconds to the crossing, -1 for none
    float reactDelay = 0.25f, reactMultipiler = 1, reactDis = 15;
    float maxRunSpd = 4, maxJumpSpd = 5;
    float keeperTall = 1.9f, keeperRadis = 0.3f, ballRadius = 0.11f;
    bool hitKeeper = false, isDribble = false, cornorCam = false;
    eng::Vec3 doorPos{0, 0, 50.5f};
    /** FIRST_HIGH drop point of the ball's flight and its reach time. */
    eng::Vec3 highDropPos;
    float highDropTime = 99;
    /** The keeper is nearest the ball (no team-mate of the user strictly nearer). */
    bool keeperNearest = true;
    /** Distance from the keeper to its stand point and the keeper's speed (for the positioning turn). */
};

/** The chain. */
class KeeperDecision {
public:
    /** Half-width and depth of the goal area the keeper comes out into, m. */
    static constexpr float AREA_HALF_WIDTH = 19, AREA_DEPTH = 15;

    static KeeperAction decide(const KeeperFacts& f);
    /** Goal area: |x| < 19 of the goal, between 15 m out and 1 m behind the line (strict). */
    static bool isInGoalArea(const eng::Vec3& pos, const eng::Vec3& doorPos);
    /** The quick save's crossing counts as low (under the head, unless rising fast just below it). */
    static bool isLowCrossing(const KeeperFacts& f);
    /** +1 when the crossing lies on the keeper's +x side, else -1. */
    static float quickSaveSide(const KeeperFacts& f);
    static float horizontal(const eng::Vec3& v) { return eng::Vec3(v.x, 0, v.z).magnitude(); }
    static float horizontalDis(const eng::Vec3& a, const eng::Vec3& b) { return horizontal(a - b); }
};
