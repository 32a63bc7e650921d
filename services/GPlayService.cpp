/*
 * Records sign-in requests in debugLog, connectRequests and the log, and reads the last frame for
 * screenshots. ConnectService does not set connected itself: when it is already true, only
 * onConnected runs and no request is counted.
 */
#include "services/GPlayService.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

void GPlayService::ConnectService() {
    if (connected) {
        onConnected();
        return;
    }
    debugLog += "start connect \n";
    ++connectRequests;
    eng::Log::info("games service: sign-in asked (no games-service plug-in in this build)");
}

void GPlayService::ClearAchivements() { eng::Log::info("games service: reset of the achievements asked"); }

void GPlayService::clearDefaultAccount() { eng::Log::info("games service: default account cleared"); }

void GPlayService::onConnected() { debugLog += "connected\n"; }

void GPlayService::awake() { eng::claimPersistentInstance(this, instance); }

// Returns null, with a warning, when there is no render system or no frame, so callers must check.
std::shared_ptr<eng::Texture> GPlayService::getScreenShot() {
    eng::RenderSystem* r = eng::RenderSystem::get();
    std::shared_ptr<eng::Texture> t = r ? r->readFrame() : nullptr;
    if (!t) eng::Log::warn("screenshot: no drawn frame to read");
    return t;
}
