#pragma once
// The banner network's full-screen ads. This build has no ad network: a
// request is only counted and logged, so the pacing rules that ask for ads
// run the same everywhere.

#include "engine/core/Component.h"

/** Persistent full-screen ad service (persistent-singleton rule at creation). */
class ADManager : public eng::Component {
public:
    static inline eng::Weak<ADManager> instance;
    /** Full-screen ads asked of the ad network in this run. */
    static inline int fullAdsShown = 0;
    /** Shows the interstitial ad unless the player removed ads for good (Cookie::noAds). */
    void showFullAD();
    void awake() override;
};
