#pragma once
// Opens the shop on its coin and gem tab. The coin and gem products and what
// they grant come with the store; this command only opens the tab, and
// nothing is granted.

/** The shop's coin and gem tab (static). */
class ShowBuyCoinViewCommand {
public:
    /** Switches an open shop to the coin and gem tab or opens one there (gem products first when
     *  gemFirst); nothing while a screen is sliding in or out. */
    static void excute(bool backToReplayView, bool gemFirst);
};
