#pragma once
// Cup fixtures. No cup is drawn into a career yet, so no cup round has a
// fixture; the cup draw fills these in.

#include "simulation/CupStatusVO.h"
#include "simulation/EncounterVO.h"

#include <memory>
#include <vector>

/** The fixtures of cup rounds (static). */
class CupEncounterUtil {
public:
    /** Every fixture of that round of the cup (none yet). */
    static std::vector<EncounterVO> getEncounterList(int cupRound, const CupStatusVO& cup);
    /** The team's fixture in that round of the cup, or none (none yet). */
    static std::shared_ptr<EncounterVO> getEncounterVO(int team, int cupRound, const CupStatusVO& cup);
};
