/*
 * Holds a destination until the team-mate's state can be swapped for a run, writes it there and
 * destroys itself. If the shot is over or the attempt has ended it destroys itself without
 * delivering; any other unmet condition just returns, so the next lateUpdate tries again.
 */
#include "ai/PlayerRunDestinationAIChecker.h"

#include "engine/core/Object.h"

#include "ai/APlayer.h"
#include "ai/FriendPlayerAI.h"
#include "ai/FriendPlayerMoveForwardAI.h"
#include "ai/FriendRunDestinationAI.h"
#include "ai/GetPassBallAI.h"
#include "kickscene/GameSession.h"

void PlayerRunDestinationAIChecker::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted || s->isEnd) {
        destroy();
        return;
    }
    if (!s->isFirstBallReady) return;
    FriendRunDestinationAI* run = getComponent<FriendRunDestinationAI>();
    // A run already in progress only gets the new endPos, without the ground check or a change of
    // state.
    if (!run) {
        APlayer* body = getComponent<APlayer>();
        if (body && !body->ground) return;
        BaseAI* from = getComponent<FriendPlayerAI>();
        if (!from) from = getComponent<FriendPlayerMoveForwardAI>();
        if (!from) from = getComponent<GetPassBallAI>();
        if (!from) return;
        run = from->setAI<FriendRunDestinationAI>();
    }
    run->endPos = endPos;
    destroy();
}
