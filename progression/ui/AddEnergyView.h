#pragma once
// The energy pop-up: one point for coins, a fill for gems, a point for a
// watched video, a one-time free fill in the first season, and the day of
// unlimited energy (a store product), with the time until energy is full.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>

namespace eng::ui {
class Text;
}

/** The energy pop-up ("ui/league/AddEnergyView"). */
class AddEnergyView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/AddEnergyView";
    static inline eng::Weak<AddEnergyView> instance;
    eng::Weak<eng::ui::Text> timeTxt;  ///< the recovery countdown
    bool _destroyed = false;

    /** Opens the pop-up; none (and nothing) while one is open. */
    static AddEnergyView* create();
    /** Coins for one point in the user's league: 50, 100 or 150 by its difficulty. */
    static int coinsPerEnergy();
    /** Gems for an amount of coins: the coins over 50, rounded half to even, at least 1. */
    static int coinToGems(int coins);

    /** Redraws the rows for the energy now; closes at full energy. */
    void refreshView();
    void onAdd1();
    void onAddFull();
    void onAd();
    void onAddFree();
    /** Asks the store for the day of unlimited energy; its goods come only with the store's success. */
    void onBuyUnlimitEnergy();
    void onClose();

    void awake() override;
    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    eng::Routine countdown();
    void raiseEnergyChange();
    bool closing_ = false;
    int sub_ = -1;
};
