/*
 * Runs the wait as a routine and reads nextSceneName only once it is over.
 */
#include "core/LoadingNextScene.h"

#include "engine/core/Engine.h"

void LoadingNextScene::start() {
    startRoutine(run());
}

eng::Routine LoadingNextScene::run() {
    co_await eng::WaitSeconds{0.2f};
    if (!nextSceneName.empty()) eng::Engine::get().scenes().loadScene(nextSceneName);
}
