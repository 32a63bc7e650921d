#include "core/data/CupVO.h"

int CupVO::totalRounds() const {
    if (maxTeams == 32) return homeAwayRound ? 13 : 8;
    return have3rdMatch ? 7 : 6;
}
