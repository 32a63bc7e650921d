#pragma once
// Turns the attempt's situation into bodies on the pitch: the user's kicker,
// the free-kick wall, the defender at the near post of a corner, the kicker's
// team-mates and the opponents, each with its first AI state (which the AI
// adds, asked through the screen links by a BodyBrain). A short moment after
// the set-up it also marks the pass or shot target and the team-mates whose
// run the user may drag.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

struct LevelData;

/** The people's placing (one per kick scene; InitScene calls put once per attempt). */
class PutPlayer : public eng::Component {
public:
    /** Distance of a wall from the ball, m. */
    static constexpr float WALL_DISTANCE = 9.15f;
    /** Spacing of wall figures as a multiple of their collider's width (mannequins: MODEL_WALL_SPACING). */
    static constexpr float WALL_SPACING = 1.6f, MODEL_WALL_SPACING = 1.05f;
    /** Random shift of a wall figure along the ball-goal line, m (mannequins: MODEL_WALL_JITTER). */
    static constexpr float WALL_JITTER = 0.1f, MODEL_WALL_JITTER = 0.03f;
    /** A wall figure closer than this to the goal line is left out, m. */
    static constexpr float WALL_GOAL_MARGIN = 0.5f;
    /** A wall that would stand past the goal line at WALL_DISTANCE (a short free kick) comes nearer
     *  the ball, as far as keeps every figure this far in front of the line, m: half a metre clear of
     *  the figures' own cut, so a body stays out of the goal mouth whatever its jitter. */
    static constexpr float WALL_LINE_ROOM = 1.0f;
    /** Least distance from the ball of a wall brought nearer, m: any nearer and a shot could not rise
     *  over it and dip under the bar. A ball closer to the line keeps the WALL_DISTANCE wall and
     *  loses the figures past the line (a ball on the line by the corner flag has no room in front). */
    static constexpr float WALL_MIN_DISTANCE = 4.0f;
    /** The corner defender's place from the goal centre, m. */
    static constexpr float POST_X = 3.9f, POST_Z = -0.85f;
    /** An opponent this close to the keeper is moved this far sideways, m. */
    static constexpr float KEEPER_CLEARANCE = 1.5f;
    /** Seconds after the set-up before the targets are marked. */
    static constexpr float HINT_DELAY = 0.03f;

    eng::Weak<eng::Object> ball, door;
    std::string playerPrefab = "prefabs/Player";
    std::string playerModelPrefab = "prefabs/PlayerModel";

    /** Creates everything for the current situation, in order. */
    void put();

    void putFreeKicker();
    void putWall(int num);
    void putPlayerModelWall(int num);
    void putCornorPlayer();
    void putTeamMate();
    void putEnemey();
    void putPlayerModel();
    void putPassTargetHint();
    void putShootTargetHint();
    void putDragDestination();

    /** The played-in ball is met first time: odd levels in challenge mode, else the chance's draw. */
    static bool directShotDraw(int level);
    /** A team-mate at view ratio f may make a forward run in situation R. */
    static bool canMoveForward(const LevelData& R, const eng::Vec3& f);
    /** The index (0 .. num-1) of the wall figure that ducks, from a draw of -2..2. */
    static int duckingFigure(int draw, int num);
    /** How far from the ball b a wall towards the goal line z = goalZ stands along d: num figures
     *  `spacing` apart across p, each moved up to `jitter` along d. WALL_DISTANCE when every figure
     *  stays in front of the line's cut there; else the farthest distance keeping every figure
     *  WALL_LINE_ROOM in front of the line, when that is at least WALL_MIN_DISTANCE; else
     *  WALL_DISTANCE, whose figures past the line are then left out. */
    static float wallDistance(const eng::Vec3& b, float goalZ, const eng::Vec3& d, const eng::Vec3& p, float spacing,
                              int num, float jitter);

    void awake() override;

private:
    eng::Object* makeBody(const std::string& prefab, bool isFriend);
    void setTowardsBallRotation(eng::Object& o) const;
    void setRandomRotation(eng::Object& o) const;
    eng::Vec3 ratioToPos(const eng::Vec3& r) const;
    /** The situation being put (a copy: the placing reads it again after HINT_DELAY). */
    std::shared_ptr<LevelData> _R;
};
