#pragma once
// What the career scene opens when it loads: nothing while a match runs
// (the player is back from one of its chances), a run of rounds without the
// user's club until it has a fixture, or the career hub. Without a career
// nothing opens and the back key returns to the start page.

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
    /** Registers "LeagueScene" with its router. */
    static void registerScene();
};
