#pragma once
// The seam to a banner network: the bottom banner and the full-screen
// interstitial that ADManager drives. This computer has no banner network:
// the desktop one creates no banner and loads no interstitial.

#include <functional>
#include <memory>
#include <string>

/** A banner network. Its events come on the main thread. */
class BannerAdNetwork {
public:
    virtual ~BannerAdNetwork() = default;
    /** Whether the network runs on this platform at all. */
    virtual bool supported() const = 0;
    virtual void initialize(const std::string& bannerUnitId, const std::string& interstitialUnitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual bool interstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
    /** Creates the banner at the lower centre of the screen, smart size, hidden once it has loaded. */
    virtual void createBanner() = 0;
    virtual bool hasBanner() const = 0;
    virtual bool bannerShown() const = 0;
    virtual void setBannerShown(bool on) = 0;

    /** Raised by the network: the interstitial opened, closed; the banner loaded (true) or not. */
    std::function<void()> onInterstitialOpened, onInterstitialClosed;
    std::function<void(bool)> onBannerLoaded;

    /** The network of this computer: unsupported, no banner, no interstitial. */
    static std::unique_ptr<BannerAdNetwork> desktop();
};
