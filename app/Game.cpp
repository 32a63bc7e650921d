#include "app/Game.h"

#include "core/CoreScenes.h"
#include "core/ui/CoreUi.h"

namespace game {

void registerGame() {
    core::registerCoreScenes();
    core::registerCoreUi();
}

} // namespace game
