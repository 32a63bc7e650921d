#pragma once
// The field-player body: its ball triggers, its side (which also sets its
// physics layer), and the animation it chooses from its own motion after
// every frame's updates (run above 1.2 m/s on the ground, stand below, jump
// when rising), plus the named movement and reaction clips states play.

#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include "ai/scene/APlayer.h"
#include "kickscene/TouchPoint.h"

#include <string>
#include <vector>

class BallTrigger;
namespace eng {
class Rigidbody;
}

/** A field player's body. */
class BasePlayer : public APlayer {
public:
    /** Ground speed above which the body runs, m/s. */
    static constexpr float RUN_SPEED = 1.2f;
    /** Rising speed above which the body shows its jump, m/s. */
    static constexpr float JUMP_SPEED = 1.0f;
    /** How long a new run clip is protected from a restart, s. */
    static constexpr float RUN_RESTART_GUARD = 0.15f;

    eng::Transform* _myTrans = nullptr;
    std::vector<eng::Weak<BallTrigger>> triggers;
    eng::Weak<eng::Object> _triggersObj;
    eng::Weak<eng::Rigidbody> _playerRig;
    /** Which standing clip this body uses, 1..4. */
    int standDex = 1;
    /** stand shows the alert pose instead. */
    bool keepAlert = false;
    eng::Vec3 _lastPos;
    bool _running = false;
    eng::RoutineHandle checkRunAniEndCor;
    bool _playingRunninAni = false;

    /** Also moves the body to the physics layer "friend" (true) or "enemey" (false). */
    void setIsFriend(bool v) override;
    /** Shows or hides the child "triggers" (and so every ball trigger of the body). */
    void toogleBallTriggers(bool value);

    virtual void run();
    void goalRun();
    virtual void stand();
    virtual void alert();
    void getup();
    virtual void jump();
    /** The ball-control pose for the height at which the ball is met. */
    void stopBall(TouchPoint p, const eng::Quat& q);
    void sad();
    void slide();
    void disapoint();
    void walk();
    void happy();
    void selfGoal();
    void noGoal();

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    void play(const std::string& clip, bool loop);
    /** The name of the standing clip of standDex (a standing body asks for it every frame). */
    const std::string& standClip();
    std::string _standClip;
    int _standClipDex = 0;
};
