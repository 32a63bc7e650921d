#pragma once
// One row of a scorer table.

#include <string>

/** A scorer row: the player's name (from his side's attackers, or the user's name), his side and goals. */
struct PlayerScoreVO {
    std::string name;
    int team = 0;
    int goals = 0;
    bool isPlayer = false;  ///< the row is the user's own player

    bool operator==(const PlayerScoreVO&) const = default;
};
