#pragma once
// Sets the kick scene's openers in the screen links (core/ui/ScreenLinks.h): what the screens
// below the kick scene's library ask of a running attempt.

/** The kick scene's openers (static). */
struct KickSceneLinks {
    static void registerLinks();
};
