#pragma once
// The fixtures of a league round. This is the part the kits panel reads so
// far (the user's fixture of a round); the season's schedule comes with the
// league simulation, and until then no round has a fixture.

#include "simulation/EncounterVO.h"

#include <memory>
#include <string>

/** Looks up fixtures of the season's schedule. */
class AllEncounterUtil {
public:
    /** The team's fixture on a league round (cup fixtures of that round first), or none. */
    static std::shared_ptr<EncounterVO> getEncounterVO(int team, int leagueRound, const std::string& leagueIndex,
                                                       bool checkMyNationalTeam);
};
