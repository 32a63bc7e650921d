/*
 * Each late update takes one of three ways: it destroys itself without effect once there is no
 * shot under way or the attempt has ended, waits while the first ball is not ready or the body is
 * in the air, or gives endPos to the run state and destroys itself.
 */
#include "ai/scene/PlayerRunDestinationAIChecker.h"

#include "engine/core/Object.h"

#include "ai/scene/APlayer.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/FriendPlayerMoveForwardAI.h"
#include "ai/scene/FriendRunDestinationAI.h"
#include "ai/scene/GetPassBallAI.h"
#include "kickscene/GameSession.h"

void PlayerRunDestinationAIChecker::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted || s->isEnd) {
        destroy();
        return;
    }
    if (!s->isFirstBallReady) return;
    FriendRunDestinationAI* run = getComponent<FriendRunDestinationAI>();
    if (!run) {
        APlayer* body = getComponent<APlayer>();
        if (body && !body->ground) return;
        BaseAI* from = getComponent<FriendPlayerAI>();
        if (!from) from = getComponent<FriendPlayerMoveForwardAI>();
        if (!from) from = getComponent<GetPassBallAI>();
        // With none of the three states present the checker stays and tries again next frame.
        if (!from) return;
        run = from->setAI<FriendRunDestinationAI>();
    }
    run->endPos = endPos;
    destroy();
}
