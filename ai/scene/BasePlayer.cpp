/*
 * Picks a field player's clip from his velocity after each frame's updates and plays the named
 * poses that states ask for. Two flags tie these together: disableAni keeps lateUpdate from
 * overwriting a pose, and _running keeps a looping run from being restarted every frame. Nothing
 * here clears disableAni, so whoever wants the motion clips back must do it.
 */
#include "ai/scene/BasePlayer.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/SimpleAni.h"

void BasePlayer::awake() {
    APlayer::awake();
    eng::Object* t = object().find("triggers");
    _triggersObj = t;
    // Emptied first so that a repeated call adds no duplicates; a body without the child keeps an
    // empty list.
    triggers.clear();
    if (t)
        for (BallTrigger* b : t->getComponentsInChildren<BallTrigger>(true)) triggers.push_back(b);
    _myTrans = &transform();
}

void BasePlayer::start() {
    if (auto* rb = getComponent<eng::Rigidbody>()) {
        rb->setFreezeRotation(true);
        _playerRig = rb;
    }
    standDex = eng::Random::range(1, 5);  // 1..4
}

void BasePlayer::setIsFriend(bool v) {
    APlayer::setIsFriend(v);
    int layer = eng::Physics::nameToLayer(v ? "friend" : "enemey");
    // A negative number means the layer was not found, and the body then stays on its old layer.
    if (layer >= 0) object().layer = layer;
}

void BasePlayer::toogleBallTriggers(bool value) {
    if (eng::Object* t = _triggersObj.get()) t->setActive(value);
}

void BasePlayer::lateUpdate() {
    if (disableAni) {
        // Reset so that the first run() after the pose ends starts its clip again.
        _running = false;
        return;
    }
    eng::Rigidbody* rb = _playerRig.get();
    // Without a rigidbody the speed counts as zero, so a grounded body stands. In the air, a body
    // rising at 1 m/s or less keeps its last clip.
    eng::Vec3 v = rb ? rb->velocity() : eng::Vec3();
    _lastPos = transform().position();
    if (ground) {
        if (v.magnitude() > RUN_SPEED)
            run();
        else
            stand();
    } else if (v.y > JUMP_SPEED) {
        jump();
    }
}

void BasePlayer::play(const std::string& clip, bool loop) {
    if (SimpleAni* a = ani()) a->playAni(clip, loop);
}

void BasePlayer::run() {
    if (_running) return;
    _running = true;
    if (!_playingRunninAni) play("run", true);
    if (checkRunAniEndCor) stopRoutine(checkRunAniEndCor);
    checkRunAniEndCor = startRoutine([](BasePlayer* self) -> eng::Routine {
        co_await eng::WaitSeconds{RUN_RESTART_GUARD};
        self->_playingRunninAni = false;
    }(this));
}

// Shares _running with run(): once the "goal" clip has started, lateUpdate's run() calls leave it
// alone until the body slows to a stand or jumps.
void BasePlayer::goalRun() {
    if (_running) return;
    _running = true;
    play("goal", true);
}

void BasePlayer::stand() {
    if (keepAlert) {
        alert();
        return;
    }
    play(standClip(), false);
    _running = false;
}

const std::string& BasePlayer::standClip() {
    // The name is rebuilt only when standDex has changed, for example to "stand3" for 3.
    if (_standClip.empty() || _standClipDex != standDex) {
        _standClip = "stand" + std::to_string(standDex);
        _standClipDex = standDex;
    }
    return _standClip;
}

void BasePlayer::alert() {
    play("alert", false);
    _running = false;
}

void BasePlayer::getup() {
    play("getup", false);
    _running = false;
}

void BasePlayer::jump() {
    play("jump", false);
    _running = false;
}

void BasePlayer::stopBall(TouchPoint p, const eng::Quat& q) {
    SimpleAni* a = ani();
    // Without an animator disableAni stays unset, so the usual clip choice goes on.
    if (!a) return;
    switch (p) {
        case TouchPoint::TOP:
            a->playAni("stopBall_top", false);
            // Only the two upper poses turn the body to q; the lower ones ignore it.
            transform().setRotation(q);
            break;
        case TouchPoint::HIGH:
            a->playAni("stopBall_tall", false);
            transform().setRotation(q);
            break;
        case TouchPoint::MIDDLE:
            a->playAni("stopBall_middle", false);
            break;
        case TouchPoint::LOW:
            a->playAni("stopBall_low", false);
            break;
    }
    disableAni = true;
}

void BasePlayer::sad() {
    play("sad", false);
    disableAni = true;
    canRotate = false;
}

void BasePlayer::slide() {
    play("kneeSlide", false);
    disableAni = true;
    canRotate = false;
}

void BasePlayer::disapoint() {
    if (disableAni) return;
    canRotate = false;
    // Three times in four a random clip is drawn; otherwise he just stands. Either way the pose is
    // then held by disableAni.
    if (eng::Random::range(0.0f, 1.0f) >= 0.25f) {
        int n = isFriend() ? eng::Random::range(1, 5) : eng::Random::range(1, 7);  // 1..4 or 1..6
        play("disapoint" + std::to_string(n), false);
    } else {
        stand();
    }
    disableAni = true;
}

// Leaves canRotate as it is, unlike the standing reactions, so a walking body can still be turned.
void BasePlayer::walk() {
    play("walk", true);
    disableAni = true;
}

void BasePlayer::happy() {
    play("happy", true);
    disableAni = true;
    canRotate = false;
}

void BasePlayer::selfGoal() {
    play("selfgoal", false);
    disableAni = true;
    canRotate = false;
}

void BasePlayer::noGoal() {
    play("nogoal", false);
    disableAni = true;
    canRotate = false;
}
