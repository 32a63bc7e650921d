#pragma once
// The field players' shared view of the play: every 0.1 s the user's side is
// ordered by distance to the ball and the opponents by a forecast of their
// distance to the ball, and every opponent is given a marking target (a
// player of the user's side, or the ball itself). The bodies are taken once,
// on the first frame, from the attempt's lists.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <map>
#include <vector>

namespace eng {
class Rigidbody;
}

/** The scene's game status (one per kick scene). */
class GameStatus : public eng::Component {
public:
    using ObjectRef = eng::Weak<eng::Object>;

    /** Seconds between two sorts and marking rounds. */
    static constexpr float REFRESH_SECONDS = 0.1f;

    /** The scene's game status, set at creation. */
    static inline eng::Weak<GameStatus> instance;

    /** The ball (taken from the scene's look-ups on the first frame when not set). */
    ObjectRef ball;
    eng::Weak<eng::Rigidbody> ballRig;
    /** The user's side in the attempt's order, then the ball; filled once. */
    std::vector<ObjectRef> teamMatesAndBall;
    /** The user's side, nearest to the ball first (after the first refresh). */
    std::vector<ObjectRef> teamMates;
    /** The opponents, nearest by forecast first (after the first refresh). */
    std::vector<ObjectRef> enemeys;

    /** What this opponent marks (a player of the user's side or the ball), or null. */
    eng::Object* getFollowTarget(const eng::Object* enemey) const;
    /** The opponent's index in enemeys, -1 when absent. */
    int getNearBallEnemeyOrder(const eng::Object* target) const;
    /** The player's index in teamMates, -1 when absent. */
    int getNearBallFriendOrder(const eng::Object* target) const;
    /** How many opponents mark this player. */
    int getFollowdNum(const eng::Object* friendObj) const;
    /** Squared distance from the target to where the ball will be once it has rolled as far as the
     *  target is from it now; with no horizontal ball speed, the plain squared distance. */
    float getForecastDis(const eng::Object& target) const;

    /** One sort and marking round (the routine runs it every REFRESH_SECONDS). */
    void refresh();
    void sortPlayersByToBallDis();
    void assginFollowTargets();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    eng::Routine tick();
    std::map<const eng::Object*, ObjectRef> _assignDic;
};
