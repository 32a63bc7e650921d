#pragma once
// Turns the attempt's situation into bodies on the pitch: the user's kicker,
// the free-kick wall, the defender at the near post of a corner, the kicker's
// team-mates and the opponents, each with its first AI state. A short moment
// after the set-up it also marks the pass or shot target and the team-mates
// whose run the user may drag.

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

    void awake() override;

private:
    eng::Object* makeBody(const std::string& prefab, bool isFriend);
    void setTowardsBallRotation(eng::Object& o) const;
    void setRandomRotation(eng::Object& o) const;
    eng::Vec3 ratioToPos(const eng::Vec3& r) const;
    /** The situation being put (a copy: the placing reads it again after HINT_DELAY). */
    std::shared_ptr<LevelData> _R;
};
