#pragma once
// Sets the AI components' openers in the screen links (core/ui/ScreenLinks.h): what the kick
// scene's objects, built below the AI in the screens' order, ask of the keeper's and the
// free-kick taker's AI.

/** The AI components' openers (static). */
struct AILinks {
    static void registerLinks();
};
