#include "app/Game.h"

#include "core/CoreScenes.h"

namespace game {

void registerGame() { core::registerCoreScenes(); }

} // namespace game
