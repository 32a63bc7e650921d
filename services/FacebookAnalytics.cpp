/*
 * Logs the first app activation and stays quiet afterwards through told_. awake must run first,
 * because start and the return from a pause act only when primary_ is set.
 */
#include "services/FacebookAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void FacebookAnalytics::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
}

void FacebookAnalytics::start() {
    if (primary_) activate();
}

void FacebookAnalytics::onApplicationPause(bool paused) {
    if (primary_ && !paused) activate();
}

void FacebookAnalytics::activate() {
    if (told_) return;
    told_ = true;
    eng::Log::info("app activation: no social network SDK on this computer; nothing is sent");
}
