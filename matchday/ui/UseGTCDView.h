#pragma once
// The goal-attempt offer at the end of a close match: both teams, the score
// (and a second leg's aggregate), the price in gems and a countdown. Taking
// it pays the gems and gives the user one more chance; declining or letting
// the countdown run out lets the match finish. A visit to the shop from here
// (too few gems) starts the countdown again.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include "core/career/EncounterVO.h"

#include <string>

/** The offer ("ui/league/UseGTCDView"). */
class UseGTCDView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/UseGTCDView";
    /** The countdown's running time and its delays (first showing, after the shop), seconds. */
    static constexpr float DURATION = 1.8f, START_DELAY = 0.8f, RESTART_DELAY = 1.0f;
    /** Gems of the offer: a cup match, any other. */
    static constexpr int CUP_PRICE = 5, OTHER_PRICE = 3;
    /** The tick plays at most this often (engine seconds), at this volume and pitch. */
    static constexpr float TICK_EVERY = 0.25f, TICK_VOLUME = 0.5f, TICK_PITCH = 0.8f;

    int team1 = 0, team2 = 0;
    EncounterVO evo;
    float duration = DURATION;
    double didaTime = 0;  ///< engine time of the last tick

    static UseGTCDView* create(const EncounterVO& evo);
    /** 5 in a cup match, else 3. */
    int gemsForGT() const { return evo.isCup() ? CUP_PRICE : OTHER_PRICE; }

    /** Writes the price, and under the title whether the player's gems can pay it (red when not). */
    void refreshPrice();
    /** Takes the offer (or opens the gem shop when the gems fall short). */
    void onUse();
    /** Declines it (also the end of the countdown). */
    void onCancel();
    void onTweenUpdate();
    void refreshTotalScore();

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    void startCountdown(float delay);
    void onItemViewShow();
    void onItemViewHide();
    void close();
    eng::Tween _tween;
    bool closed_ = false;
};
