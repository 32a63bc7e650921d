#pragma once
// The state of one cup in the running season.

#include "core/career/KnokoutTeam.h"
#include "core/career/RoundRecords.h"
#include "core/career/TeamStatusVO.h"
#include "core/data/CupVO.h"

#include <vector>

struct World;

/**
 * One cup of the running season: entrants, draw and knockout lists, round and the user's matches. A
 * draw list entry's group is the entrant's group index; a knockout list entry's group is its tie number
 * (the two entries with the same number meet). The lists fill as the rounds close.
 */
struct CupStatusVO {
    std::vector<TeamStatusVO> teamsStatus;    ///< one per entrant, in entry order
    std::vector<KnokoutTeam> knokoutTeams32;  ///< 32-team cups: the draw
    std::vector<KnokoutTeam> knokoutTeams16;  ///< 32-team cups: the last 16; 16-team cups: the draw
    std::vector<KnokoutTeam> knokoutTeams8;   ///< the quarter-finalists
    std::vector<KnokoutTeam> knokoutTeams4;   ///< the semi-finalists
    std::vector<KnokoutTeam> knokoutTeams2;   ///< the third-place pair
    std::vector<KnokoutTeam> knokoutTeams1;   ///< the final pair
    int cupID = 0;
    int round = 1;                      ///< the cup round to be played next; past the last round once the cup is over
    std::vector<RoundRecords> records;  ///< the user's own matches in this cup
    int replacedNationalTeam = 0;       ///< the national team whose place the user's took; 0 for none

    /** The cup's configuration; none, with one warning, when the configuration lacks the cup or it lists
     *  no league rounds (such a cup is over, never due, and its queries answer empty or 0). */
    CupVOPtr info(const World& world) const;
    /** The cup is over: its round is past its last round (or it cannot be played, see info). */
    bool isCupEnd(const World& world) const;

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
