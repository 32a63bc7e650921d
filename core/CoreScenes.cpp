#include "core/CoreScenes.h"

#include "core/AppStatusManager.h"
#include "core/BackToStartPage.h"
#include "core/GlobalSetting.h"
#include "core/InitApplication.h"
#include "core/LoadingNextScene.h"
#include "core/ui/CoreUi.h"
#include "core/sound/SoundManager.h"
#include "core/start/StartPageView.h"
#include "core/start/StartScreens.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneBuilder.h"
#include "replay/cloud/AWSManager.h"
#include "modes/CoinKickView.h"
#include "modes/EventLoader.h"
#include "simulation/MatchSimulator.h"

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
}

// ---- BootScene: the first scene of the app.
static void buildBootScene() {
    addPersistentServices();
    eng::Object::create("InitApplication")->addComponent<InitApplication>();
}

// ---- StartScene: the start page.
static void buildStartScene() {
    addPersistentServices();
    StartPageView::create();
}

// ---- LeagueScene: the career.
static void buildLeagueScene() {
    addPersistentServices();
    // Until the career hub fills this scene, its back key leads back to the start page.
    eng::Object::create("BackToStartPage")->addComponent<BackToStartPage>();
    // Nothing while a simulated match still runs (its view carries on); back from a training run (the
    // kick scene's mode is still training), the training entry screen again.
    if (MatchSimulator::instance) return;
    if (GameSession::mode == GameMode::ACADEMY) CoinKickView::create();
}

// ---- KickScene: one attempt of any mode.
static void buildKickScene() {
    addPersistentServices();
    KickSceneBuilder::build();
}

// ---- LoadingScene: an intermediate scene that loads the next one.
static void buildLoadingScene() { eng::Object::create("LoadingNextScene")->addComponent<LoadingNextScene>(); }

void registerCoreScenes() {
    eng::SceneManager::registerScene("BootScene", buildBootScene);
    eng::SceneManager::registerScene("StartScene", buildStartScene);
    eng::SceneManager::registerScene("LeagueScene", buildLeagueScene);
    eng::SceneManager::registerScene("KickScene", buildKickScene);
    eng::SceneManager::registerScene("LoadingScene", buildLoadingScene);
}

} // namespace core
