/*
 * Installs the callbacks that attach the developer aids. Registering creates nothing by itself:
 * each aid is made when its hook is called, on the object passed in or, for the kick scene, on a
 * new one.
 */
#include "debug/DebugAids.h"

#include "engine/core/Object.h"

#include "core/DebugHooks.h"
#include "core/GameConfig.h"
#include "debug/CameraZone.h"
#include "debug/DebugLeague.h"
#include "debug/RestartWhenKeyDown.h"
#include "debug/SKipMatch.h"
#include "debug/ShowFPS.h"
#include "debug/ShowInDebugMode.h"

namespace debug {

void registerDebugAids() {
    DebugHooks::hub = [](eng::Object& root) { DebugLeague::attach(&root); };
    DebugHooks::liveMatch = [](eng::Object& root) { SKipMatch::attach(&root); };
    DebugHooks::startPageClearCache = [](eng::Object& button) { button.addComponent<clearCacheBtn>(); };
    DebugHooks::kickSceneCamera = [](eng::Object& camera) { camera.addComponent<CameraZone>(); };
    DebugHooks::kickScene = [] { eng::Object::create("RestartWhenKeyDown")->addComponent<RestartWhenKeyDown>(); };
    // The development switch is tested when the hook runs, not at registration.
    DebugHooks::persistentServices = [] {
        if (GameConfig::DEV_BUILD) ShowFPS::addToScene();
    };
}

}  // namespace debug
