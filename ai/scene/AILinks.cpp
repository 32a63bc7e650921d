/*
 * Connects the rest of the game to the AI by filling the callbacks of screenLinks() with functions
 * that add, look up or replace AI components. Callers need no AI class: they pass a body and, for
 * a brain, a BodyBrain kind that addBrain turns into a component. registerLinks has to run before
 * a caller relies on these callbacks.
 */
#include "ai/scene/AILinks.h"

#include "engine/core/Object.h"

#include "ai/scene/BasePlayer.h"
#include "ai/scene/DirectShootAI.h"
#include "ai/scene/DribbleKickAI.h"
#include "ai/scene/DribblingAI.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/FreeKickAI.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/FriendPlayerMoveForwardAI.h"
#include "ai/scene/FriendPlayerWaitAI.h"
#include "ai/scene/PlayerRunDestinationAIChecker.h"
#include "ai/scene/PlayerWallAI.h"
#include "ai/scene/RunToShootAI.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperPenaltyAI.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/scene/KickBody.h"

#include <cmath>

namespace {

// Adds one component and removes none, so replacing a brain needs its own step, as
// makePenaltyKeeper does. A value without a case adds nothing.
void addBrain(eng::Object& body, BodyBrain kind) {
    switch (kind) {
        case BodyBrain::DRIBBLING:
            body.addComponent<DribblingAI>();
            return;
        case BodyBrain::FREE_KICK:
            body.addComponent<FreeKickAI>();
            return;
        case BodyBrain::DRIBBLE_KICK:
            body.addComponent<DribbleKickAI>();
            return;
        case BodyBrain::DIRECT_SHOT:
            body.addComponent<DirectShootAI>();
            return;
        case BodyBrain::RUN_TO_SHOT:
            body.addComponent<RunToShootAI>();
            return;
        case BodyBrain::NEAR_POST:
            body.addComponent<PlayerStandNearPostAI>();
            return;
        case BodyBrain::MATE:
            body.addComponent<FriendPlayerAI>();
            return;
        case BodyBrain::OPPONENT:
            body.addComponent<EnemeyPlayerInitAI>();
            return;
        case BodyBrain::KEEPER:
            body.addComponent<KeeperAI>();
            return;
    }
}

}  // namespace

void AILinks::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.addKeeperBody = [](eng::Object& body) { body.addComponent<BaseKeeper>()->setIsFriend(false); };
    links.addFieldBody = [](eng::Object& body) { body.addComponent<BasePlayer>(); };
    links.addBrain = addBrain;
    links.addWallBrain = [](eng::Object& body, bool avoidsBall) {
        auto* wall = body.addComponent<PlayerWallAI>();
        // Only ever switched on here; false leaves the component's own default.
        if (avoidsBall) wall->avoidBall = true;
    };
    links.addForwardRunBrain = [](eng::Object& mate, const eng::Vec3& posRatio) {
        // posRatio is written after addComponent returns, so code that runs inside addComponent
        // does not see it yet.
        mate.addComponent<FriendPlayerMoveForwardAI>()->posRatio = posRatio;
    };
    links.makePenaltyKeeper = [](eng::Object& keeper) {
        KeeperPenaltyAI* pen = keeper.addComponent<KeeperPenaltyAI>();
        // Clears the keeper's other states so that they do not drive the body alongside the
        // penalty state. The new component is already on the body, hence the check that spares it.
        for (BaseAI* ai : keeper.getComponents<BaseAI>())
            if (ai != pen) eng::Object::destroy(ai);
    };
    links.keeperStandPoint = [](const eng::Object& keeper, float ratio) -> std::optional<eng::Vec3> {
        // The empty result lets a caller tell a body without KeeperAI from a stand point at the
        // origin.
        if (const KeeperAI* k = keeper.getComponent<KeeperAI>()) return k->getStandPoint(ratio);
        return std::nullopt;
    };
    links.setUpCurveShot = [](eng::Object& taker) {
        if (FreeKickAI* f = taker.getComponent<FreeKickAI>()) f->setPosForCurveShot();
    };
    links.isCurveShot = [](const eng::Object& holder, float touchX) {
        // Needs both a free-kick taker and a touch far enough off centre; fabs makes left and
        // right count alike.
        return holder.getComponent<FreeKickAI>() && std::fabs(touchX) >= ShootAI::CURVE_TOUCH_X;
    };
    links.kickerShoots = [](eng::Object& kicker) {
        ShootAI* shot = kicker.getComponent<ShootAI>();
        if (shot) shot->shoot();
        // Tells whether a ShootAI was found, not whether the ball was kicked: shoot only starts
        // the movement.
        return shot != nullptr;
    };
    links.setWaitingRun = [](eng::Object& mate, const eng::Vec3& pos) {
        // A mate who is not in the waiting state drops the position; it is not kept for later.
        if (auto* wait = mate.getComponent<FriendPlayerWaitAI>()) wait->runPos = pos;
    };
    links.setRunDestination = [](eng::Object& mate, const eng::Vec3& endPos) {
        // A new destination replaces the earlier checker, so two of them do not compete to hand
        // over different points.
        if (auto* old = mate.getComponent<PlayerRunDestinationAIChecker>()) eng::Object::destroy(old);
        mate.addComponent<PlayerRunDestinationAIChecker>()->endPos = endPos;
    };
}
