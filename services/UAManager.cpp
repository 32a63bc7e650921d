/*
 * Runs rewarded and full-screen videos through a replaceable service held in one shared slot.
 * awake must initialise that service before either kind counts as loaded, and the show methods
 * test this themselves. A rewarded video parks its two handlers in the manager until onShowResult
 * picks one of them.
 */
#include "services/UAManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/Clock.h"

#include "core/career/LeagueStatusVO.h"
#include "services/AM.h"
#include "services/ServiceSettings.h"

ServiceSlot<VideoAdService>& UAManager::slot() {
    static ServiceSlot<VideoAdService> s(&VideoAdService::desktop);
    return s;
}

VideoAdService& UAManager::service() {
    return slot().get();
}

void UAManager::setService(std::unique_ptr<VideoAdService> s) {
    slot().set(std::move(s));
}

double UAManager::nowSeconds() {
    return eng::Clock::deviceLocalSeconds();
}

void UAManager::awake() {
    // A manager that fails to claim the instance stops here, so it never initialises the service a
    // second time.
    if (!eng::claimPersistentInstance(this, instance)) return;
    androidGameId = ServiceSettings::videoAdsGameId();
    if (!service().supported()) {
        eng::Log::info(
            "video ads: no video-ads service on this computer; no video is ever ready, "
            "so nothing is offered or rewarded for one");
        return;
    }
    service().initialize(androidGameId, ServiceSettings::videoAdsTestMode());
    // Stays false on an unsupported platform, which makes both loaded checks answer false without
    // asking the service.
    initialised_ = true;
}

bool UAManager::isRewardADLoaded() const {
    return initialised_ && service().isReady(REWARDED_PLACEMENT);
}

bool UAManager::isFullADLoaded() const {
    return initialised_ && service().isReady("");
}

void UAManager::showRewardAD(std::function<void()> callBack, std::function<void()> noReward) {
    if (!isRewardADLoaded()) {
        eng::Log::info("reward video not ready");
        return;
    }
    onRewardHandler = std::move(callBack);
    onNoRewardHandler = std::move(noReward);
    eng::Weak<UAManager> self(this);
    service().show(REWARDED_PLACEMENT, [self](VideoAdService::ShowResult r) {
        if (UAManager* m = self.get()) m->onShowResult(r);
    });
}

void UAManager::onShowResult(VideoAdService::ShowResult r) {
    // Both handlers are taken out and the fields cleared before either runs, so a handler can call
    // showRewardAD again without its new handlers being wiped.
    std::function<void()> reward = std::move(onRewardHandler), noReward = std::move(onNoRewardHandler);
    onRewardHandler = nullptr;
    onNoRewardHandler = nullptr;
    if (r != VideoAdService::ShowResult::Finished) {
        eng::Log::info(r == VideoAdService::ShowResult::Failed ? "The ad failed to be shown."
                                                               : "The ad was skipped before reaching the end.");
        if (noReward) noReward();
        return;
    }
    eng::Log::info("The ad was successfully shown.");
    if (reward) {
        reward();
        AM::logEvent("ua_ads_finished", "no_set_action");
    }
}

void UAManager::showFullAD(const LeagueStatusVO* career) {
    if (!isFullADLoaded()) {
        eng::Log::info("full video not ready");
        return;
    }
    // The stamps are written when the video is requested, whatever its result; without a career
    // both keep their old values.
    if (career) {
        lastShowRound = career->totalWeeks;
        lastShowTime = nowSeconds();
    }
    service().show("", [](VideoAdService::ShowResult) {});
}
