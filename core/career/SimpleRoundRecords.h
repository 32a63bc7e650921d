#pragma once
// One team's result in one league or cup round.

/** A team's result in one round: sides, score, the round and the shoot-out goals of a cup tie. */
struct SimpleRoundRecords {
    bool isHome = true;
    int opponentTeam = 0;
    int myTeam = 0;  ///< the team whose record this is
    int myTeamGoals = 0;
    int opponentGoals = 0;
    int round = 0;  ///< league round for league records, cup round for cup records
    int myPenGoals = 0;
    int opponentPenGoals = 0;

    bool operator==(const SimpleRoundRecords&) const = default;
};
