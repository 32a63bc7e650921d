#pragma once
// Where the replay screens hand over to screens built elsewhere: the career
// hub (the library's close with a career) and the coin and gem tab of the shop
// (a slot purchase without the funds). Those screens set these when they
// register; while one is unset the replay screens take the way a player can
// still use (the start page; closing the slot shop) and say so in the log.

#include <functional>

/** The replay screens' ways out to the rest of the game. */
struct ReplayExits {
    /** Opens the career hub. */
    static inline std::function<void()> openCareerHub;
    /** Opens the shop's coin and gem tab, coming back to the replay library; gems first when asked. */
    static inline std::function<void(bool gemFirst)> openCoinShop;
};
