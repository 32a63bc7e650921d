/*
 * Looks up the live games service on each call and stops with a warning when it is absent or not
 * connected. A connected call just writes an info line and keeps no record, so unlocking the same
 * id twice logs twice.
 */
#include "services/AchievementUtil.h"

#include "engine/core/Log.h"
#include "services/GPlayService.h"

void AchievementUtil::unlock(const std::string& id) {
    GPlayService* s = GPlayService::instance.get();
    if (!s || !s->connected) {
        eng::Log::warn("achievement " + id + " not unlocked: the games service is not connected");
        return;
    }
    eng::Log::info("unlock achievement " + id);
}

void AchievementUtil::increase(const std::string& id, int num) {
    GPlayService* s = GPlayService::instance.get();
    if (!s || !s->connected) {
        eng::Log::warn("achievement " + id + " not increased: the games service is not connected");
        return;
    }
    eng::Log::info("increase achievement " + id + " by " + std::to_string(num));
}
