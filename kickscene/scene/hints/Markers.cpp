/*
 * Supplies the three markers' templates and end conditions; FloatingMarker does the placing,
 * animation and removal.
 */
#include "kickscene/scene/hints/Markers.h"

#include "kickscene/GameSession.h"

namespace {
// Without a session the attempt counts as not over, so the markers stay.
bool attemptOver() {
    GameSession* s = GameSession::instance.get();
    return s && s->isEnd;
}
}  // namespace

ShootBallTarget* ShootBallTarget::create(eng::Object* target) {
    return createOver<ShootBallTarget>("prefabs/ShootBallTarget", target);
}
bool ShootBallTarget::shouldEnd() const {
    return attemptOver();
}

PassBallTarget* PassBallTarget::create(eng::Object* target) {
    return createOver<PassBallTarget>("prefabs/PassBallTarget", target);
}
bool PassBallTarget::shouldEnd() const {
    return attemptOver();
}

AvoidBallTarget* AvoidBallTarget::create(eng::Object* target) {
    return createOver<AvoidBallTarget>("prefabs/AvoidBallTarget", target);
}
bool AvoidBallTarget::shouldEnd() const {
    // Ends earlier than the other two: the choice of aim and power is enough, the attempt need not
    // be over.
    GameSession* s = GameSession::instance.get();
    return s && s->powerAndDirSelected;
}
