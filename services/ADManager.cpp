#include "services/ADManager.h"

#include "core/Cookie.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void ADManager::showFullAD() {
    if (Cookie::noAds()) return;
    ++fullAdsShown;
    eng::Log::info("full-screen ad requested (no ad network in this build)");
}

void ADManager::awake() { eng::claimPersistentInstance(this, instance); }
