#pragma once
// What the career scene opens when it loads, the first case that applies:
// nothing while a match runs (the player is back from one of its chances);
// the training entry screen after a training run; nothing while replays are
// watched; the new-career wizard without a career (its back key returns to
// the start page); the skill screen while points wait; a run of rounds
// without the user's club until it has a fixture; the contract review once
// the season is over; else the career hub.

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

/** The career scene's router (on the object "LeagueSceneInit" of "LeagueScene"). */
class LeagueSceneInit : public eng::Component {
public:
    /** Seconds from the scene load to the hub. */
    static constexpr float HUB_DELAY = 0.1f;

    /** One case of the router: it acts and ends the routing (true), or lets the next case look. */
    struct Case {
        std::string name;
        std::function<bool(LeagueSceneInit&)> act;
    };
    /** The cases, tried in order. */
    static const std::vector<Case>& cases();

    /** Runs the router once (the scene load, and again after a run of rounds). */
    void init();
    void start() override;
    void update() override;
    /** A round skip was refused because one runs: route again once it has ended. */
    void waitForRoundSkip();
    /** Registers "LeagueScene" with its router. */
    static void registerScene();

private:
    bool waitingSkip_ = false;
};
