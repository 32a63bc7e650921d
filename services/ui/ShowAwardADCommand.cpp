/*
 * Plays a rewarded video through UAManager, with ADLoadingView as the overlay while it waits.
 */
#include "services/ui/ShowAwardADCommand.h"

#include "core/DelayCall.h"
#include "services/UAManager.h"
#include "services/ui/ADLoadingView.h"

bool ShowAwardADCommand::haveRewardAds() {
    UAManager* m = UAManager::instance.get();
    return m && m->isRewardADLoaded();
}

void ShowAwardADCommand::excute(std::function<void()> callBack, float callBackDelay, std::function<void()> noReward) {
    // Leaves without running either callback, so callers should ask haveRewardAds first.
    if (!haveRewardAds()) return;
    ADLoadingView::create();
    UAManager::instance->showRewardAD(
        [callBack = std::move(callBack), callBackDelay]() mutable {
            // The overlay goes before the callBack check, so it closes even when no callBack was
            // given.
            if (ADLoadingView* v = ADLoadingView::instance.get()) v->destroy();
            if (!callBack) return;
            DelayCall::call(std::move(callBack), callBackDelay);
        },
        std::move(noReward));
}
