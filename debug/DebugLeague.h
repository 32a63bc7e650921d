#pragma once
// The career hub's debug panel: a row of developer buttons shown in debug runs.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
}
class SkipMatchComp;

/**
 * Developer buttons on the career hub (labels in English: they are not player texts): skip one match,
 * skip the season's matches one after another (a toggle), add 100 coins, 500 experience or 100 gems,
 * spend one energy. It sits on the hub's object beside a SkipMatchComp; its row shows only when the
 * debug switch is on.
 */
class DebugLeague : public eng::Component {
public:
    /** Experience one press adds. */
    static constexpr int ADD_EXP = 500;
    /** Coins one press adds. */
    static constexpr int ADD_COINS = 100;
    /** Gems one press adds. */
    static constexpr int ADD_GEMS = 100;
    /** The template path of the season-end contract review, opened instead of a skip once the season is
     *  over and its final award not taken. */
    static inline const char* CONTRACT_REVIEW = "ui/league/ContractResultView";

    bool _destroyed = false;
    /** The running skip-all routine, none when off. */
    eng::RoutineHandle _skipAllCor;
    /** Tries the season skip makes past the club's last league round for the cups to finish. */
    static constexpr int MAX_SKIPS_PAST_LAST_ROUND = 600;

    /** Adds the panel to a hub's root: the SkipMatchComp, this component and the row of buttons
     *  ("debugPanel", under ShowInDebugMode). */
    static DebugLeague* attach(eng::Object* hubRoot);
    /** The club league's rounds in a season (0 without a career). */
    static int totalRounds();

    /** Skips one match (or opens the contract review at a season's end without its award). */
    void debugSkipMarch();
    /** Starts or stops skipping the season's matches one after another. */
    void debugSkipAllMarch();
    void debugAddCoin();
    void onAddExp();
    void onAddGem();
    /** Spends one energy. */
    void onAddEnergy();
    void showContracts();

    void onDestroy() override;

private:
    eng::Routine skipAll();
    SkipMatchComp* skiper();
};
