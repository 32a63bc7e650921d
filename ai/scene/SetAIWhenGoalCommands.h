#pragma once
// After the user's side scores: which celebration each team-mate plays, and
// how each opponent takes it.

class BaseAI;
struct LevelData;
namespace eng {
class Object;
}

/** The team-mates' celebrations after a goal. */
class SetFriendAIWhewGoalCommand {
public:
    /** Nothing while the body is in the air. In career matches the scorer celebrates (CeleAI1 with
     *  the special celebration item, else CelebrateAI) and the others run to him; in the other
     *  modes SmallCelebrateAI. */
    static void excute(BaseAI* ai, eng::Object* player, eng::Object* ballTrans);
    /** The career record's chosen celebration is the special one. */
    static bool useSpecialCelebration();
};

/** The opponents after the user's goal. */
class SetEnemeyAIWhenGoalCommand {
public:
    /** Pass levels: rest; else the kick of the ball back out of the net when he can, or dismay. */
    static void excute(BaseAI* ai, const LevelData* levelData, eng::Object* player, eng::Object* ballTrans);
    /** The opponent is near the ball and on the ground, and not beyond it long after the goal. */
    static bool canKickAgain(eng::Object* player, eng::Object* ballTrans);
};
