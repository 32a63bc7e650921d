#pragma once
// One won event match, kept in the career record.

#include <string>

/** The result of a won event: its id, the score and the side the player played for. */
struct EventMatchResultVO {
    std::string id;
    int team1Goals = 0;
    int team2Goals = 0;
    int myTeam = 0;

    bool operator==(const EventMatchResultVO&) const = default;
};
