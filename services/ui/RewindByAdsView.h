#pragma once
// The retry offer paid by a rewarded video, after a practice training run
// ran out of lives. It is offered only while a video is ready, so never on
// this computer. A finished video replays; a skipped or failed one ends the
// attempt as declining would.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class RetryCountdown;

/** The video-paid offer ("ui/league/RewindByAdsView"). */
class RewindByAdsView : public eng::Component {
public:
    eng::Weak<RetryCountdown> countdown;
    bool destroyed = false;

    static RewindByAdsView* create();
    /** Retry button: plays the video (nothing when none is ready); the offer hides meanwhile. */
    void onRewind();
    /** Cancel button, the end of the countdown, or a video that was not watched to the end. */
    void onCancel();

    void start() override;
    void onDestroy() override;
    static eng::Object* build(eng::Object* parent);

private:
    void onReward();
    bool ended_ = false;
};
