#include "ai/scene/AILinks.h"

#include "engine/core/Object.h"

#include "ai/scene/FreeKickAI.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "core/ui/ScreenLinks.h"

void AILinks::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.addKeeperBrain = [](eng::Object& body) { body.addComponent<BaseKeeper>()->setIsFriend(false); };
    links.keeperStandPoint = [](const eng::Object& keeper, float ratio) -> std::optional<eng::Vec3> {
        if (const KeeperAI* k = keeper.getComponent<KeeperAI>()) return k->getStandPoint(ratio);
        return std::nullopt;
    };
    links.setUpCurveShot = [](eng::Object& taker) {
        if (FreeKickAI* f = taker.getComponent<FreeKickAI>()) f->setPosForCurveShot();
    };
}
