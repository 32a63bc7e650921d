#pragma once
// The item shop. Its shelves (shoes, boosts, coins and gems, other items)
// come with the shop; this frame opens on a tab, tells the screens under it
// that it is up (they pause and hide) and that it is gone, says that nothing
// is on sale yet, and on closing in the career scene outside a running match
// goes back to the career hub unless it was opened from the pre-match pop-up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/** The shop ("ui/league/ItemView"). */
class ItemView : public eng::Component {
public:
    /** Tabs: shoes, boosts, coins and gems, other items. */
    static constexpr int SHOES_TAB = 0, BOOSTS_TAB = 1, COINS_TAB = 2, OTHERS_TAB = 3;
    /** Seconds from closing to the career hub. */
    static constexpr float HUB_DELAY = 0.7f;

    static inline eng::Weak<ItemView> instance;
    int tab = SHOES_TAB;
    bool gemFirst = false;    ///< gem products before coin products
    bool agentFirst = false;  ///< coin boosts first
    bool showUnBoughtItemFirst = false;
    /** Closing goes back to the pre-match pop-up under it rather than to the career hub. */
    bool isBackToConfirmStartMatchView = false;
    /** Closing goes back to the event list under it rather than to the career hub. */
    bool isBackToEventView = false;

    /** Opens the shop on a tab, or switches the open one; returns it. */
    static ItemView* create(int tab, bool gemFirst, bool agentFirst);
    /** Shows a tab. */
    void setTab(int tab);
    void onClose();

    void awake() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
