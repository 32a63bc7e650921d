#include "core/CoreScenes.h"

#include "engine/core/Engine.h"

namespace core {

void registerCoreScenes() {
    eng::SceneManager::registerScene("BootScene", [] {});
    eng::SceneManager::registerScene("StartScene", [] {});
    eng::SceneManager::registerScene("LeagueScene", [] {});
    eng::SceneManager::registerScene("KickScene", [] {});
}

} // namespace core
