#include "services/UAManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void UAManager::showFullAD() {
    if (!isFullADLoaded()) eng::Log::info("full video not ready");
}

void UAManager::awake() { eng::claimPersistentInstance(this, instance); }
