#pragma once
// Rewarded videos. This build has no rewarded-video network, so none is ever
// available and the offers paid by a video are never made.

#include <functional>

/** Rewarded-video queries. */
class ShowAwardADCommand {
public:
    /** The ad service exists and a rewarded video is loaded (never in this build). */
    static bool haveRewardAds() { return false; }
    /** Plays one rewarded video; callBack runs callBackDelay seconds after a video watched to the end.
     *  This build has no video to play: it logs so and the callback never runs (nothing is granted). */
    static void excute(std::function<void()> callBack, float callBackDelay);
};
