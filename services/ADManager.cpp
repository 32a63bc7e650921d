/*
 * Starts the installed ad network once, from the primary manager, and passes banner and
 * interstitial requests on to it. Later calls look the network up again through the slot and first
 * ask whether an ad exists, so they do nothing harmful when start() stopped early.
 */
#include "services/ADManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

#include "core/Cookie.h"
#include "services/ServiceSettings.h"

ServiceSlot<BannerAdNetwork>& ADManager::slot() {
    static ServiceSlot<BannerAdNetwork> n(&BannerAdNetwork::desktop);
    return n;
}

BannerAdNetwork& ADManager::network() {
    return slot().get();
}

void ADManager::setNetwork(std::unique_ptr<BannerAdNetwork> n) {
    slot().set(std::move(n));
}

void ADManager::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
}

void ADManager::start() {
    // A duplicate manager stops here, so it cannot initialize the network a second time.
    if (!primary_) return;
    BannerAdNetwork& n = network();
    if (!n.supported()) {
        eng::Log::info("banner ads: no banner network on this computer; no banner or full-screen ad is shown");
        return;
    }
    bannerUnitId = ServiceSettings::bannerUnitId();
    interstitialUnitId = ServiceSettings::interstitialUnitId();
    n.initialize(bannerUnitId, interstitialUnitId);
    if (Cookie::noAds()) return;
    // Handlers go in before the loads below, so that an early answer is not missed.
    n.onInterstitialOpened = [] { eng::Log::info("AdMob_Full_ad_open"); };
    n.onInterstitialClosed = [] {
        eng::Log::info("AdMob_Full_ad_close");
        // Loads the next ad as soon as one closes, asking network() afresh instead of holding a
        // reference to one that setNetwork() may have replaced.
        network().loadInterstitial();
    };
    n.onBannerLoaded = [](bool ok) { eng::Log::info(ok ? "banner load success" : "banner load fail"); };
    n.loadInterstitial();
    n.createBanner();
}

void ADManager::showFullAD() {
    if (Cookie::noAds()) return;
    if (network().interstitialLoaded())
        network().showInterstitial();
    else
        eng::Log::info("full-screen ad not loaded");
}

bool ADManager::bannerVisible() const {
    return network().hasBanner() && network().bannerShown();
}

void ADManager::setBannerVisible(bool on) {
    if (network().hasBanner()) network().setBannerShown(on);
}
