#pragma once
// The state of one cup in the running season.

#include "career/RoundRecords.h"
#include "simulation/KnokoutTeam.h"
#include "simulation/TeamStatusVO.h"

#include <vector>

/** One cup of the running season: entrants, draw and knockout lists, round and the user's matches. */
struct CupStatusVO {
    std::vector<TeamStatusVO> teamsStatus;  ///< one per entrant, in entry order
    std::vector<KnokoutTeam> knokoutTeams32;
    std::vector<KnokoutTeam> knokoutTeams16;
    std::vector<KnokoutTeam> knokoutTeams8;
    std::vector<KnokoutTeam> knokoutTeams4;
    std::vector<KnokoutTeam> knokoutTeams2;  ///< the third-place pair
    std::vector<KnokoutTeam> knokoutTeams1;  ///< the final pair
    int cupID = 0;
    int round = 1;  ///< the cup round to be played next
    std::vector<RoundRecords> records;  ///< the user's own matches in this cup
    int replacedNationalTeam = 0;       ///< the national team whose place the user's took; 0 for none

    /** The user's goals in this cup. */
    int playerGoals() const {
        int n = 0;
        for (const auto& r : records) n += r.playerGoals;
        return n;
    }
    /** The user's assists in this cup. */
    int playerAssists() const {
        int n = 0;
        for (const auto& r : records) n += r.assist;
        return n;
    }

    bool operator==(const CupStatusVO&) const = default;
};
