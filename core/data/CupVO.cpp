/*
 * Derives a cup's round plan from maxTeams, homeAwayRound and have3rdMatch alone, and matches
 * league places against the entry rules.
 */
#include "core/data/CupVO.h"

int CupVO::totalRounds() const {
    if (maxTeams == 32) return homeAwayRound ? 13 : 8;
    return have3rdMatch ? 7 : 6;
}

int CupVO::getTeamNumInRound(int round) const {
    if (round <= totalRoundsInGroupStage()) return maxTeams;
    // Two legs give each knockout stage two rounds: 7 and 8 with 16 teams, 9 and 10 with 8, 11 and
    // 12 with 4.
    if (maxTeams == 32 && homeAwayRound) {
        if (round <= 8) return 16;
        if (round <= 10) return 8;
        if (round <= 12) return 4;
        return round == 13 ? 2 : 1;
    }
    if (maxTeams == 32) {
        if (round == 4) return 16;
        if (round == 5) return 8;
        if (round == 6) return 4;
        // Rounds 7 and 8 each have one match; round 9 gives 1, which isCupEnd takes as over.
        return round <= 8 ? 2 : 1;
    }
    if (round == 4) return 8;
    if (round == 5) return 4;
    if (have3rdMatch) return round <= 7 ? 2 : 1;
    return round == 6 ? 2 : 1;
}

bool CupVO::isMustWinOrLoseRound(int round) const {
    if (maxTeams == 32 && homeAwayRound) return round == 8 || round == 10 || round == 12 || round == 13;
    if (maxTeams == 32) return round >= 4 && round <= 8;
    return round > totalRoundsInGroupStage();
}

bool CupVO::canJoin(const std::string& leagueIndex, int order) const {
    for (const CupTeamInfoVO& t : teams)
        if (t.leagueDex == leagueIndex && t.minOrder <= order && order <= t.maxOrder) return true;
    return false;
}
