#pragma once
// A trigger volume of a body that reports every touch of the ball with the
// height band it happened in. AI states subscribe on their first frame and
// unsubscribe when they go.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "kickscene/HandlerList.h"
#include "kickscene/TouchPoint.h"

namespace eng {
class Transform;
}

/** Reports the ball entering (and staying in) this trigger. */
class BallTrigger : public eng::Component {
public:
    /** Reference points on the body template; a band starts strictly above its point. */
    eng::Weak<eng::Object> lowPoint, middlePoint, highPoint, topPoint;
    /** Called when the ball enters, and in every physics step while it stays. */
    HandlerList<BallTrigger&, TouchPoint> onHitBallHandler;
    HandlerList<BallTrigger&, TouchPoint> onHitBallStayHandler;

    /** TOP above topPoint, HIGH above highPoint, MIDDLE above middlePoint, else LOW (world heights). */
    TouchPoint getTouchPoint(const eng::Transform& ballTrans) const;

    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onDestroy() override;

private:
    void serve(const HandlerList<BallTrigger&, TouchPoint>& list, eng::Collider& other);
};

/** Records which body touched the ball last (after the kick). */
class CollideBallDetector : public eng::Component {
public:
    std::string ballStr = "ball";
    void onTriggerEnter(eng::Collider& other) override;
};
