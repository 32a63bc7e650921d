#pragma once
// Which clubs may make the player an offer at the season's end.

#include "core/career/PendingContractVO.h"
#include "core/data/TeamVO.h"
#include "core/data/World.h"

#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * The offer rules over a career (static): the leagues and clubs that may make an offer
 * (a league of the user's difficulty or one above it, clubs alternating between the two, never his own
 * club nor one demanding a higher level, nor one that already made an offer), the offers in the order
 * the transfer list shows them, and the reading of a club picker's answer. Main thread.
 */
class ContractUtil {
public:
    /** The clubs that may make vo's player an offer now, in the league world's order. */
    static std::vector<TeamVOPtr> getEnableTeams(const World& world, const LeagueStatusVO& vo);
    /** The league's difficulty lies less than 2 above the user's league's, and not below it unless
     *  allowLowerLeague. */
    static bool isEnableLeague(const World& world, const LeagueStatusVO& vo, const std::string& leagueIndex,
                               bool allowLowerLeague);
    /** Not the user's club, and his level reaches the club's demand. */
    static bool isTeamEnable(const World& world, const LeagueStatusVO& vo, int teamID);

    /** A copy of the offers: those of the wished-for clubs (expectTeams) first, the others after them,
     *  each group in stored order. */
    static std::vector<PendingContractVO> getSortedPendingContracts(const LeagueStatusVO& vo);
    /** The club a picker's answer names: an answer that is missing, empty or not a known club's id
     *  (a cancelled picker answers either way) names none. */
    static std::optional<int> teamOfAnswer(const World& world, const std::string* answer);
};
