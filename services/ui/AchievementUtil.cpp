/*
 * Passes achievement reports to the games service when it exists and is ready, and otherwise logs
 * a warning and drops them. show differs: a service that is not ready is asked to connect.
 */
#include "services/ui/AchievementUtil.h"

#include "engine/core/Log.h"

#include "services/ui/GPlayService.h"

namespace {
// Gives null both for a missing service and for one not ready, so callers need a single test and
// log the same warning for either.
GPlayService* signedIn() {
    GPlayService* s = GPlayService::instance.get();
    return s && s->isReady() ? s : nullptr;
}
}  // namespace

void AchievementUtil::unlock(const std::string& id) {
    if (GPlayService* s = signedIn()) {
        s->UnlockAchivement(id);
        return;
    }
    eng::Log::warn("achievement " + id + " not unlocked: the games service is not signed in");
}

void AchievementUtil::increase(const std::string& id, int num) {
    if (GPlayService* s = signedIn()) {
        s->IncrementAchivement(id, num);
        return;
    }
    eng::Log::warn(eng::cat("achievement ", id, " not advanced by ", num, ": the games service is not signed in"));
}

void AchievementUtil::show() {
    GPlayService* s = GPlayService::instance.get();
    if (!s) {
        eng::Log::warn("no achievement list: the games service does not exist");
        return;
    }
    if (s->isReady())
        s->ShowAchivementUI();
    else
        s->ConnectService();
}

void AchievementUtil::clearAchivements() {
    if (GPlayService* s = GPlayService::instance.get()) s->ClearAchivements();
}
