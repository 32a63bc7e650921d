#pragma once
// The continue step after an attempt has ended: a short pause (1.75 s after a
// win, 1.35 s after a loss), the retry offers of a lost training run or
// league chance, or after a scored league shot the instant-replay prompt; then
// CheckIsGameOver::quickEnd moves on.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

/** The continue step (on the kick scene's controls). */
class TouchToContinue : public eng::Component {
public:
    /** Pause before moving on after a win and after a loss, s. */
    static constexpr float WIN_WAIT = 1.75f, LOSE_WAIT = 1.35f;
    /** Seconds after the end before the step begins. */
    static constexpr float START_DELAY = 0.1f;
    /** Seconds the replay prompt's bar takes to fill. */
    static constexpr float PROMPT_SECONDS = 2.5f;
    /** A tap on the prompt this soon after it appears is ignored, s. */
    static constexpr float PROMPT_GUARD = 0.3f;
    /** A recording needs more frames than this for the replay prompt. */
    static constexpr int PROMPT_MIN_FRAMES = 30;
    /** Delay of the retry offer after a lost dribble chance, s. */
    static constexpr float DRIBBLE_OFFER_DELAY = 1.0f;
    /** How many free-practice retries a rewarded video may buy. */
    static constexpr int MAX_AD_RETRIES = 2;

    /** The instant-replay prompt (holds the bar "Panel/loading"). */
    eng::Weak<eng::Object> ui;
    float _startTime = 0;
    eng::Tween _tween;
    bool _isInReplayProcess = false;

    /** Moves on unless an instant replay is being started. */
    void onLoadingComplete();
    /** The prompt's replay button. */
    void onReplay();

    void start() override;

private:
    eng::Routine run();
    eng::Routine startReplay();
};
