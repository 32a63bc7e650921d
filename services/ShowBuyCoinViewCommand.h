#pragma once
// The one way other screens send the player to the shop's coin and gem tab
// when coins or gems run short. The coin and gem products come with the
// store: the tab opens (the shop says nothing is on sale) and nothing is
// granted.

/** Opens the coin and gem tab of the shop. */
class ShowBuyCoinViewCommand {
public:
    /** Switches an open shop to the coin and gem tab or opens one there; nothing while a screen is
     *  sliding in or out. backToReplayView: the shop returns to the replay library; gemFirst: gem
     *  products first. */
    static void excute(bool backToReplayView, bool gemFirst);
};
