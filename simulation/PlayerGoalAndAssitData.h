#pragma once
// One player's line on the highlights screen.

#include <string>

/** A player's goals and assists in one match. */
struct PlayerGoalAndAssitData {
    std::string name;
    int goals = 0;
    int assist = 0;
    int team = 0;
};
