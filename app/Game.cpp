#include "app/Game.h"

#include "core/CoreScenes.h"
#include "core/ui/CoreUi.h"
#include "kickscene/KickInputBuilder.h"
#include "kickscene/KickSceneBuilder.h"

namespace game {

void registerGame() {
    core::registerCoreScenes();
    core::registerCoreUi();
    KickSceneBuilder::registerTemplates();
    KickInputBuilder::registerTemplates();
}

} // namespace game
