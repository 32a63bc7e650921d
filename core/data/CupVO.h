#pragma once
// One cup of the world: its format, schedule and who enters it.

#include <memory>
#include <string>
#include <vector>

/** One entry rule of a club cup: table places minOrder..maxOrder of a league enter. */
struct CupTeamInfoVO {
    std::string leagueDex;  ///< league index
    int maxOrder = 0;
    int minOrder = 0;
};

/** A cup, read from "conf/league/cups". */
struct CupVO {
    int id = 0;
    std::string name;
    int maxTeams = 32;          ///< entrants: 32 or 16
    bool homeAwayRound = false; ///< group matches and knock-out ties (but the final) have two legs
    bool isNationalMatch = false;
    int intervalYear = 1;       ///< years between two editions
    int startYear = 0;          ///< first year the cup is played
    int difficulty = 0;         ///< weight of the cup in the player's value and totals
    int zone = 0;               ///< national cups: the zone whose nations take part; 0 the world
    bool have3rdMatch = false;
    int awardGems = 0;          ///< gems for winning it
    std::vector<CupTeamInfoVO> teams;  ///< club cups: the entry rules
    std::vector<int> roundsArr;        ///< element k (from 0): league round of cup round k + 1

    /** Teams per group. */
    int teamNumPerGroup() const { return 4; }
    /** Cup rounds: 32 teams 13 with two legs, else 8; other sizes 7 with a third-place match, else 6. */
    int totalRounds() const;
};

using CupVOPtr = std::shared_ptr<const CupVO>;
