#pragma once
// Rewarded videos. This build has no rewarded-video network, so none is ever
// available and the offers paid by a video are never made.

/** Rewarded-video queries. */
class ShowAwardADCommand {
public:
    /** The ad service exists and a rewarded video is loaded (never in this build). */
    static bool haveRewardAds() { return false; }
};
