#pragma once
// One entry of a cup draw or knockout list.

/** A cup entrant in a draw (group index) or a knockout list (tie number). */
struct KnokoutTeam {
    int team = 0;
    int group = 0;
    bool done = false;  ///< stored, never set

    bool operator==(const KnokoutTeam&) const = default;
};
