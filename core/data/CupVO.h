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

/**
 * A cup, read from "conf/league/cups". Every cup follows one of four round plans, set by its size, its
 * two legs and its third-place match: 32 teams in one leg with a third-place match (8 rounds: 3 group
 * rounds, last 16, quarter-finals, semi-finals, third place, final), 32 teams in two legs (13 rounds:
 * 6 group rounds, three two-legged knockout stages, a one-match final), 16 teams with a third-place match
 * (7 rounds) and 16 teams without (6 rounds). A cup round is played on the league round roundsArr names.
 */
struct CupVO {
    int id = 0;
    std::string name;
    int maxTeams = 32;           ///< entrants: 32 or 16
    bool homeAwayRound = false;  ///< group matches and knock-out ties (but the final) have two legs
    bool isNationalMatch = false;
    int intervalYear = 1;  ///< years between two editions; 0 (or less): held in its start year only
    int startYear = 0;     ///< first year the cup is played
    int difficulty = 0;    ///< weight of the cup in the player's value and totals
    int zone = 0;          ///< national cups: the zone whose nations take part; 0 the world
    bool have3rdMatch = false;
    int awardGems = 0;                 ///< gems for winning it
    std::vector<CupTeamInfoVO> teams;  ///< club cups: the entry rules
    std::vector<int> roundsArr;        ///< element k (from 0): league round of cup round k + 1

    /** Held in a calendar year: from startYear on, every intervalYear years; with an interval of 0 (or
     *  less) in startYear alone. */
    bool isHeldIn(int year) const {
        const int d = year - startYear;
        if (d < 0) return false;
        return intervalYear <= 0 ? d == 0 : d % intervalYear == 0;
    }

    /** Teams per group. */
    int teamNumPerGroup() const { return 4; }
    /** Cup rounds: 32 teams 13 with two legs, else 8; other sizes 7 with a third-place match, else 6. */
    int totalRounds() const;
    /** Group rounds: 6 with two legs, else 3. */
    int totalRoundsInGroupStage() const { return homeAwayRound ? 6 : 3; }
    /** Groups: maxTeams / 4 (8 or 4). */
    int groupNumInGroupStage() const { return maxTeams / teamNumPerGroup(); }
    /** Teams playing in that round by the round plan: maxTeams through the group stage, then 16, 8, 4
     *  and 2 (two rounds of 2 with a third-place match, two rounds each stage with two legs), 1 once the
     *  cup is over. */
    int getTeamNumInRound(int round) const;
    /** The round is past the cup's end (fewer than two teams play in it). */
    bool isCupEnd(int round) const { return getTeamNumInRound(round) < 2; }
    /** A match of that round needs a winner on the day (extra time): every knockout round of a one-leg
     *  cup; the second legs and the final of a two-legged cup. */
    bool isMustWinOrLoseRound(int round) const;
    /** A world cup: a national cup of the whole world (zone 0). */
    bool isWC() const { return isNationalMatch && zone == 0; }
    /** The league round of the cup's last round; 0 for a cup without league rounds. */
    int maxLeagueRound() const { return roundsArr.empty() ? 0 : roundsArr.back(); }
    /** Place order of the league leagueIndex enters the cup (one of its entry rules covers it). */
    bool canJoin(const std::string& leagueIndex, int order) const;
};

using CupVOPtr = std::shared_ptr<const CupVO>;
