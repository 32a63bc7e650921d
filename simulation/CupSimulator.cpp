#include "simulation/CupSimulator.h"

#include "career/HandleMailCommand.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"

void CupSimulator::initCup() {
    if (const auto& vo = CookieForLeague::currentLeagueData()) vo->cupStatus.clear();
}

CupStatusVO* CupSimulator::getCupStatusVO(int cupID) {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? getCupStatusVO(cupID, *vo) : nullptr;
}

CupStatusVO* CupSimulator::getCupStatusVO(int cupID, LeagueStatusVO& vo) {
    for (CupStatusVO& c : vo.cupStatus)
        if (c.cupID == cupID) return &c;
    return nullptr;
}

int CupSimulator::getMyTeamByCup(const CupStatusVO* cup) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!cup || !vo) return 0;
    CupVOPtr conf = CupConfProxy::instance().getCupVO(cup->cupID);
    return conf && conf->isNationalMatch ? vo->myNationalTeam : vo->myTeam;
}

int CupSimulator::getCupRoundByLeagueRound(int leagueRound, const CupVO& cup) {
    int found = 0;
    for (size_t k = 0; k < cup.roundsArr.size(); ++k)
        if (cup.roundsArr[k] == leagueRound) found = static_cast<int>(k) + 1;
    return found;
}

int CupSimulator::getLeagueRoundByCupRound(int cupRound, const CupVO& cup) {
    if (cupRound < 1 || cupRound > static_cast<int>(cup.roundsArr.size())) return 0;
    return cup.roundsArr[static_cast<size_t>(cupRound - 1)];
}

bool CupSimulator::isRoundDue(const CupStatusVO& cup, int leagueRound) {
    CupVOPtr conf = CupConfProxy::instance().getCupVO(cup.cupID);
    if (!conf) return false;
    const int r = getCupRoundByLeagueRound(leagueRound, *conf);
    return r != 0 && r == cup.round;
}

int CupSimulator::getMyNextCupsLeagueRound() {
    return 0;
}

bool CupSimulator::isAllCupEnd() {
    return true;
}

std::vector<const CupStatusVO*> CupSimulator::getCupsOfTeam(int) {
    return {};
}

std::string CupSimulator::getRoundName(const CupStatusVO*, int, bool) {
    return {};
}

void CupSimulator::handleMyResult(const MatchResult*, CupStatusVO&, LeagueStatusVO&) {}

void CupSimulator::handleRestTeamsResults(int, int, LeagueStatusVO&) {}

void CupSimulator::handleEndOfRound(CupStatusVO& cup, bool saveNow) {
    ++cup.round;
    HandleMailCommand().excute(false);
    if (saveNow) CookieForLeague::saveCurrentLeague(true);
}
