/*
 * Supplies a banner network whose queries answer false and whose commands do nothing, so a caller
 * can drive it without a null check.
 */
#include "services/BannerAdNetwork.h"

namespace {

/** No banner network exists on desktop. */
class DesktopBannerAds : public BannerAdNetwork {
public:
    bool supported() const override { return false; }
    void initialize(const std::string&, const std::string&) override {}
    void loadInterstitial() override {}
    bool interstitialLoaded() const override { return false; }
    void showInterstitial() override {}
    void createBanner() override {}
    bool hasBanner() const override { return false; }
    bool bannerShown() const override { return false; }
    void setBannerShown(bool) override {}
};

}  // namespace

// Each call makes a new object that the caller owns; it raises none of the interface's events.
std::unique_ptr<BannerAdNetwork> BannerAdNetwork::desktop() {
    return std::make_unique<DesktopBannerAds>();
}
