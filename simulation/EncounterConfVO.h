#pragma once
// One pairing of a fixture template round.

/** Home and away slot (1-based) of the league's list of team records. */
struct EncounterConfVO {
    int team1Index = 0;
    int team2Index = 0;
};
