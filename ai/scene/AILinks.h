#pragma once
// Sets the AI components' openers in the screen links (core/ui/ScreenLinks.h): what the kick
// scene's objects, built below the AI in the screens' order, ask of the AI: the bodies and the AI
// states the scene's people are built with, and what it asks of the keeper's, the free-kick
// taker's, the kicker's and the team-mates' states.

/** The AI components' openers (static). */
struct AILinks {
    static void registerLinks();
};
