#include "ai/PlayerRunDestinationAIChecker.h"

#include "engine/core/Object.h"
#include "kickscene/GameSession.h"

void PlayerRunDestinationAIChecker::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted || s->isEnd) {
        eng::Object::destroy(this);
        return;
    }
    if (!s->isFirstBallReady) return;
    if (handOver && handOver(object(), endPos)) eng::Object::destroy(this);
}
