#pragma once
// The fixture a team plays on a league round, across cups and league.

#include "core/career/EncounterVO.h"
#include "core/data/World.h"

#include <memory>
#include <string>

/** Looks up a team's fixture of a league round (static, main thread). */
class LeagueStatusVO;

class AllEncounterUtil {
public:
    /** The team's fixture on a league round, first match wins: its fixture in a cup whose round is due on
     *  that league round (cups in the career's order); then, for the user's club with a national team and
     *  checkMyNationalTeam, the national team's fixture in such a cup; then its league fixture in
     *  leagueIndex. None when it has no fixture. */
    static std::shared_ptr<EncounterVO> getEncounterVO(const World& world, const LeagueStatusVO& career, int team,
                                                       int leagueRound, const std::string& leagueIndex,
                                                       bool checkMyNationalTeam);
};
