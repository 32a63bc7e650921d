#pragma once
// The one way other screens send the player to the shop's coin and gem tab
// when coins or gems run short. The shop is not in the game yet: the command
// says so with a toast and opens nothing, grants nothing.

/** Opens the coin and gem tab of the shop. */
class ShowBuyCoinViewCommand {
public:
    /** backToReplayView: the shop returns to the replay library; gemFirst: gem products first. */
    static void excute(bool backToReplayView, bool gemFirst);
};
