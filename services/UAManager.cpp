#include "services/UAManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include <ctime>

void UAManager::showFullAD() {
    if (!isFullADLoaded()) eng::Log::info("full video not ready");
}

double UAManager::nowSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // The local wall clock read as if it were UTC: seconds since 1970 on the device's own clock.
    return static_cast<double>(timegm(&local));
}

void UAManager::awake() { eng::claimPersistentInstance(this, instance); }
