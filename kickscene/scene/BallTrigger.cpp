/*
 * Turns physics trigger contacts into handler calls that carry the height band of the ball. Enter
 * and stay events share one path, serve, which drops colliders not tagged as the ball and works on
 * a copy of the handler list. A separate detector notes in the session which body the ball reached
 * last after the kick.
 */
#include "kickscene/scene/BallTrigger.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include "kickscene/GameSession.h"
#include "kickscene/scene/KickBody.h"

namespace {
// A missing point yields the fallback; at 1e9 no ball is above it, so that band is skipped and the
// next lower one decides.
float heightOf(const eng::Weak<eng::Object>& o, float fallback) {
    eng::Object* p = o.get();
    return p ? p->transform().position().y : fallback;
}
}  // namespace

TouchPoint BallTrigger::getTouchPoint(const eng::Transform& ballTrans) const {
    float y = ballTrans.position().y;
    if (y > heightOf(topPoint, 1e9f)) return TouchPoint::TOP;
    if (y > heightOf(highPoint, 1e9f)) return TouchPoint::HIGH;
    if (y > heightOf(middlePoint, 1e9f)) return TouchPoint::MIDDLE;
    return TouchPoint::LOW;
}

void BallTrigger::serve(const HandlerList<BallTrigger&, TouchPoint>& list, eng::Collider& other) {
    if (other.object().tag != "ball") return;
    // The list copies itself before calling: handlers may come and go meanwhile. The band is
    // worked out anew for each handler (an earlier one may have moved the ball).
    eng::Object& ball = other.object();
    HandlerList<BallTrigger&, TouchPoint> copy = list;
    // A handler may destroy this trigger or the ball, so both are tested again before each call.
    eng::Weak<BallTrigger> self(this);
    eng::Weak<eng::Object> ballRef(&ball);
    copy.callEach([&](const auto& fn) {
        if (!self || !ballRef) return false;
        fn(*this, getTouchPoint(ball.transform()));
        return true;
    });
}

void BallTrigger::onTriggerEnter(eng::Collider& other) {
    serve(onHitBallHandler, other);
}
void BallTrigger::onTriggerStay(eng::Collider& other) {
    serve(onHitBallStayHandler, other);
}

void BallTrigger::onDestroy() {
    onHitBallHandler.clear();
    onHitBallStayHandler.clear();
}

void CollideBallDetector::onTriggerEnter(eng::Collider& other) {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted || other.object().tag != ballStr) return;
    if (KickBody* p = object().getComponentInParent<KickBody>()) s->lastHitBallPlayer = &p->object();
}
