#include "core/ui/CoreScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include "core/AppStatusManager.h"
#include "core/DebugHooks.h"
#include "core/GameConfig.h"
#include "core/GlobalSetting.h"
#include "core/InitApplication.h"
#include "core/LoadingNextScene.h"
#include "core/sound/SoundManager.h"
#include "core/ui/CoreUi.h"
#include "core/ui/start/StartPageView.h"
#include "core/ui/start/StartScreens.h"
#include "kickscene/scene/KickSceneBuilder.h"
#include "modes/EventLoader.h"
#include "replay/CookieForReplay.h"
#include "replay/cloud/AWSManager.h"

namespace core {

void addPersistentServices() {
    eng::Object::create("AppStatusManager")->addComponent<AppStatusManager>();
    eng::Object::create("ListenScreenChange")->addComponent<ListenScreenChange>();
    // The scene's UI camera, the input block and the menu background.
    addUIServices();
    SoundManager::addToScene();
    eng::Object::create("GlobalSetting")->addComponent<GlobalSetting>();
    eng::Object::create("AWSManager")->addComponent<AWSManager>();
    eng::Object::create("EventLoader")->addComponent<EventLoader>();
    // The games service, analytics hook and ads.
    addStartPageServices();
    // The frame-rate overlay of development runs.
    DebugHooks::call(DebugHooks::persistentServices);
}

// ---- BootScene: the first scene of the app.
static void buildBootScene() {
    addPersistentServices();
    // A replay save the game died in leaves its temporary file behind; nothing else would remove it.
    // Before any replay is saved: the start page comes after this scene.
    CookieForReplay::removeLeftovers();
    eng::Object::create("InitApplication")->addComponent<InitApplication>();
}

// ---- StartScene: the start page.
static void buildStartScene() {
    addPersistentServices();
    StartPageView::create();
}

// ---- LeagueScene: the career. The game registers its router over this (career/LeagueSceneInit);
// this bare scene serves engines that register only the core.
static void buildLeagueScene() {
    addPersistentServices();
}

// ---- KickScene: one attempt of any mode.
static void buildKickScene() {
    addPersistentServices();
    KickSceneBuilder::build();
}

// ---- LoadingScene: an intermediate scene that loads the next one.
static void buildLoadingScene() {
    eng::Object::create("LoadingNextScene")->addComponent<LoadingNextScene>();
}

void registerCoreScenes() {
    eng::SceneManager::registerScene("BootScene", buildBootScene);
    eng::SceneManager::registerScene("StartScene", buildStartScene);
    eng::SceneManager::registerScene("LeagueScene", buildLeagueScene);
    eng::SceneManager::registerScene("KickScene", buildKickScene);
    eng::SceneManager::registerScene("LoadingScene", buildLoadingScene);
}

}  // namespace core
