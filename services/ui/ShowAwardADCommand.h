#pragma once
// The one way a screen plays a rewarded video. Screens show their ad button
// only when haveRewardAds; on this computer it never is, so no screen offers
// one and nothing is ever rewarded for a video.

#include <functional>

/** Rewarded-video command. */
class ShowAwardADCommand {
public:
    /** The video-ads manager exists and a rewarded video is ready. */
    static bool haveRewardAds();
    /** Plays one rewarded video behind the waiting overlay; when it was watched to the end the
     *  overlay goes and callBack runs callBackDelay game seconds later, once. Without a ready video
     *  nothing happens; a skipped or failed video runs only noReward (when given), at once. */
    static void excute(std::function<void()> callBack, float callBackDelay, std::function<void()> noReward = {});
};
