#pragma once
// The result of a training run: the goals, the coins a rewarded run pays
// (counted up, paid and saved a second after the screen opens, or at once
// when the player leaves sooner), 100 more for a reward video, the score
// upload and the leaderboard, and the ways on: back to the menu (the league
// scene opens the training entry screen again) or on with three new lives.
// A run continued and ended again is paid only the goal coins it has not been
// paid yet, so no goal is paid twice.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

/** The training result ("ui/ArcadeResultView", in the kick scene). */
class ArcadeResultView : public eng::Component {
public:
    /** Coins a reward video adds. */
    static constexpr int watchAdAwardCoins = 100;
    /** Seconds after the screen starts that the goal coins are paid. */
    static constexpr float PAY_DELAY = 1.0f;
    /** Delay of the first count-up, and of the one after a reward video, s. */
    static constexpr float COUNT_DELAY = 0.85f, AD_COUNT_DELAY = 0.15f;
    /** Delay of the reward video's callback, s. */
    static constexpr float AD_CALLBACK_DELAY = 0.5f;

    /** Coins of this result (goal coins, plus 100 for a reward video). */
    int _coins = 0;
    bool _destroyed = false;

    static ArcadeResultView* create();
    /** Seconds a count-up to coins takes: clamp(coins / 30, 0.2, 0.6). */
    static float countSeconds(int coins);

    void onMenu();
    void onContinue();
    void uploadScore();
    void showLeaderboard();
    void onAd();
    void onSetScore(bool success);
    /** Counts the shown coins up to _coins after a delay. */
    void refreshCoin(float delay);
    void hide();
    /** Pays this result's goal coins now unless they are paid (the 1 s payment, or leaving sooner). */
    void payGoalCoins();

    void start() override;
    void onDestroy() override;

private:
    /** Pays, tells the player what was added and removes the screen. */
    void leave();
    bool _practice = false;
    bool _paid = false;
    bool _left = false;
    int _goalCoins = 0;
    eng::Tween _count;
    eng::Tween _pay;
};
