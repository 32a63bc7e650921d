#pragma once
// The bottom banner and the full-screen interstitial, over the banner-network
// seam (BannerAdNetwork). On this computer there is no banner network: no
// banner shows and no interstitial plays; the log says so once. With the
// no-ads flag nothing is loaded or created for the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "services/BannerAdNetwork.h"
#include "services/ServiceSlot.h"

#include <memory>
#include <string>

/** Persistent banner-network manager (persistent-singleton rule at creation). */
class ADManager : public eng::Component {
public:
    static inline eng::Weak<ADManager> instance;
    /** Unit ids at the banner network (settings, read when the manager starts). */
    static inline std::string bannerUnitId, interstitialUnitId;

    /** Shows the loaded interstitial unless the player removed ads (Cookie::noAds). */
    void showFullAD();
    /** The banner exists and is on screen. */
    bool bannerVisible() const;
    /** Shows or hides the banner; nothing when no banner exists. */
    void setBannerVisible(bool on);

    /** The network in use (the desktop's unless one was installed). */
    static BannerAdNetwork& network();
    /** Installs a network (null: back to the desktop's); the next manager made starts it. */
    static void setNetwork(std::unique_ptr<BannerAdNetwork> n);

    void awake() override;
    void start() override;

private:
    static ServiceSlot<BannerAdNetwork>& slot();
    bool primary_ = false;
};
