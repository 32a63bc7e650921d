/*
 * Ties the ad manager's banner to a screen's life; without a live manager, both calls do nothing.
 */
#include "services/ADBanner.h"

#include "core/Cookie.h"
#include "services/ADManager.h"

void ADBanner::start() {
    if (Cookie::noAds()) return;
    if (ADManager* m = ADManager::instance.get()) m->setBannerVisible(true);
}

void ADBanner::onDestroy() {
    if (ADManager* m = ADManager::instance.get()) m->setBannerVisible(false);
}
