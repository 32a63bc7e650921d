#pragma once
// The manual spin of the ball (a shoes buff in league chances): while the
// ball flies, each physics step pushes it sideways towards the side of the
// screen last pressed, more strongly the higher it is; a hint shows the push.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"

class Ball;
namespace eng {
class Rigidbody;
}

/** Steers the flying ball sideways from screen presses. */
class BallManuSpinControler : public eng::Component {
public:
    /** Turn of the push after a press on the left half (90° about the vertical) or otherwise (-90°). */
    eng::Quat qLeft = eng::Quat::euler(0, 90, 0);
    eng::Quat qRight = eng::Quat::euler(0, -90, 0);
    /** Strength of the sideways push per metre per second of horizontal speed. */
    float SPD_RATIO = 0.1f;
    eng::Weak<eng::Object> hintObj, hintArrow, hintCircle;

    bool isWorking() const { return _isWorking; }
    bool isLeft() const { return _isLeft; }

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    eng::Weak<eng::Rigidbody> _rig;
    eng::Weak<Ball> _ball;
    float _ballRadius = 0.11f;
    float _screenW = 0;
    bool _isDown = false;
    bool _isLeft = false;
    eng::Vec3 _spinVel{0, 0, 1};
    bool _isWorking = false;
    bool _wasShown = false;
};
