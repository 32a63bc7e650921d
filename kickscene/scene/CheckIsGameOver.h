#pragma once
// The outcome of an attempt. An attempt is won when something sets
// GameSession::isWin (the goal trigger, a completed pass, a won duel);
// deciding that it is lost, and ending it either way, is this checker's job:
// after the kick it looks at the ball every tenth frame and applies its time,
// speed and distance rules, books what the end means for the mode (goals,
// lives, challenge progress, the league result flags) and marks the attempt
// ended. The continue step then calls quickEnd, whose showResultView moves on:
// the next level, a repeat, a result screen, or for a league chance the
// hand-back to the match simulator and the return to "LeagueScene".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include "kickscene/LevelData.h"

#include <string>

namespace eng {
class Rigidbody;
}

/** Decides the end of an attempt. */
class CheckIsGameOver : public eng::Component {
public:
    /** Frames between two full checks. */
    static constexpr int CHECK_EVERY = 10;
    /** Seconds after the kick from which the ball-backwards, missed-tap and out-of-view rules apply. */
    static constexpr float EARLY_RULES_AFTER = 0.5f;
    /** Seconds after the kick from which a missed tap with no team-mate loses. */
    static constexpr float MISSED_TAP_ALONE_AFTER = 0.3f;
    /** Seconds after the kick from which the loss rules decide. */
    static constexpr float DECIDE_AFTER = 2.0f;
    /** Speed towards the goal above which the ball is never lost, m/s. */
    static constexpr float GOING_TO_GOAL_SPEED = 1.0f;
    /** Speed below which the ball counts as at rest, m/s. */
    static constexpr float REST_SPEED = 0.06f;
    /** Resting checks in a row after which the ball is dead (more than this many). */
    static constexpr int REST_CHECKS = 3;
    /** Distance before the goal line beyond which a mannequin or frame contact loses, m. */
    static constexpr float NEAR_GOAL_DEPTH = 6.0f;
    /** Distance to the side of the goal centre within which a frame or keeper contact is forgiven, m. */
    static constexpr float NEAR_GOAL_SIDE = 10.0f;
    /** Reach of the ray that tests whether the ball heads into the goal's danger zone, m. */
    static constexpr float DANGER_RAY = 30.0f;

    static inline eng::Weak<CheckIsGameOver> instance;

    eng::Vec3 _orgBallPos;
    LevelData _levelData;
    eng::Weak<eng::Rigidbody> _ballRig;
    eng::Weak<eng::Object> _ballTrans, _doorTrans;
    bool _isGoalAttempt = false;
    /** A league chance that is not a free kick: opponents may still win the ball back. */
    bool _reactFaster = false;
    eng::Weak<eng::Object> ball, door;
    int _time = 1;
    /** Seconds since the current kick was struck (not counted while the app is paused). */
    float passedTime = 0;
    bool resultShown = false;
    int stopTime = 0;
    std::string doorDangerTrigger = "doorDangerTrigger";
    bool _paused = false;

    /** Outside the enabled camera's playable view (margins for team-mates and camera kinds). */
    static bool isBallOutOfCamera(const eng::Vec3& p);
    /** Marks the attempt lost when the ball is outside the playable view and it is not won. */
    void checkIsOutOfCam();
    /** showResultView unless the result has been shown. */
    void quickEnd();
    /** Ends the attempt for good: the next step of the mode, or the league hand-back. */
    void showResultView();
    /** The loss rules that decide from 2 s after the kick (they count resting checks). */
    bool shoudBeLose();
    /** A ray along the ball's velocity meets the goal's danger zone within DANGER_RAY. */
    bool isInDangerDir() const;
    /** Books the end of the attempt for the mode and marks it ended. */
    void onGameOver(bool win);
    /** The full check (run after each frame's updates; public for tests). */
    void check();

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override { _paused = paused; }

private:
    void markLost();
    void onWin();
    void onLose();
};

/** Plays the crowd's cheer or the disappointment once, when the outcome is first known. */
class KickResultSound : public eng::Component {
public:
    bool canUpdate = true;
    void start() override;
    void lateUpdate() override;
};

/** The offside check of a kick. As the game is tuned no team-mate is ever offside: excute does
 *  nothing and GameSession::offsidePlayers stays empty. */
class CheckOffsideCommand {
public:
    eng::Weak<eng::Object> ball;  ///< never set
    static void excute(eng::Object* ball) { (void)ball; }
};
