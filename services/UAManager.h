#pragma once
// The full-screen video ads. This build has no video ad network: no video is
// ever ready, so callers that show one only when it is loaded show nothing.
// The ad pacing figures are kept as the ad rules read them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** Persistent full-screen video ad service. */
class UAManager : public eng::Component {
public:
    static inline eng::Weak<UAManager> instance;
    /** The career's totalWeeks at the last full-screen ad (-10 at start). */
    static inline int lastShowRound = -10;
    /** nowSeconds at the last full-screen ad (0 at start). */
    static inline double lastShowTime = 0;

    /** A full-screen video is ready (never in this build). */
    bool isFullADLoaded() const { return false; }
    /** Shows the ready video; with none ready logs "full video not ready". */
    void showFullAD();
    /** Seconds from 1970-01-01 to the device's local clock time (the pacing clock; no time-zone change). */
    static double nowSeconds();

    void awake() override;
};
