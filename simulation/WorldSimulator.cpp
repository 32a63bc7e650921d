#include "simulation/WorldSimulator.h"

#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "engine/core/Log.h"
#include "replay/CookieForReplay.h"

#include <ctime>

namespace {
/** Today's local date as month/day/year without leading zeros. */
std::string today() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return eng::cat(local.tm_mon + 1, "/", local.tm_mday, "/", local.tm_year + 1900);
}
}  // namespace

bool WorldSimulator::initLeague(int saveSlotID, int teamID, int myNation, const std::string& myPlayerName) {
    TeamVOPtr team = teamID > 0 ? TeamsConfigProxy::instance().getTeamVOByID(teamID) : nullptr;
    if (!team) {
        eng::Log::warn(eng::cat("inaviable team id ", teamID));
        return false;
    }
    if (myPlayerName.empty()) {
        eng::Log::warn("inaviable playerName " + myPlayerName);
        return false;
    }
    if (saveSlotID < 0 || saveSlotID >= static_cast<int>(CookieForLeague::LEAGUE_DATA_NAMES.size())) {
        eng::Log::warn(eng::cat("inaviable saveSlotID ", saveSlotID));
        return false;
    }
    const std::string key = CookieForLeague::getNameBySlotIndex(saveSlotID);

    auto vo = std::make_shared<LeagueStatusVO>();
    vo->careerID = CareerID::make();
    vo->saveSlotID = saveSlotID;
    vo->date = today();
    vo->myTeam = teamID;
    vo->round = 1;
    vo->season = 1;
    vo->myNationalTeam = 0;
    vo->myNation = myNation;
    vo->myPlayerName = myPlayerName;
    vo->myLeagueIndex = team->initLeagueIndex;
    // The national team's level (joinNationalTeamLv) and the first contract come with the
    // progression and contract rules; until then the level stays 0 and the contract is empty.
    vo->myContract = ContractVO{};
    vo->coin = vo->myContract->transterFee;
    vo->startYear = NEW_CAREER_START_YEAR;
    vo->skill = PlayerSkillVO{};
    vo->records.clear();
    vo->gems = 0;
    vo->gotGems = 0;
    vo->finalAwardGot = false;
    vo->lastTrainTime = 0;
    vo->lastGotDailyAwardTime = 0;
    vo->energy = NEW_CAREER_ENERGY;

    // In memory under its own slot from here on, so that the team records see no custom club of the
    // previous career and any save from now on lands in the new slot.
    CookieForLeague::setCurrentLeagueData(vo);
    CookieForLeague::current_league_name = key;
    initTeamStatus(*vo);
    if (vo->myNationalTeam == 0 && vo->joinNationalTeamLv <= 1)
        vo->myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(myNation);

    // The season's cups are drawn here by the cup simulation.
    bool written = CookieForLeague::createLeagueData(*vo, key);
    if (written) {
        CookieForReplay::deleteSlot(saveSlotID);
        CookieForHistory::deleteSlot(saveSlotID);
    }
    eng::Log::info(">>>>>>>>>>>>>>>>>>>>>> init league " + myPlayerName);
    return written;
}

void WorldSimulator::initTeamStatus(LeagueStatusVO& vo) {
    vo.teamsStatus.clear();
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    for (const TeamVOPtr& team : TeamsConfigProxy::instance().getTeamList()) {
        if (team->initLeagueIndex.empty() || !leagues.getLeagueVOByIndex(team->initLeagueIndex)) continue;
        TeamStatusVO s;
        s.leagueIndex = team->initLeagueIndex;
        s.id = team->id;
        resetTeamStatusVO(s);
        vo.teamsStatus[team->initLeagueIndex].push_back(std::move(s));
    }
}

void WorldSimulator::resetTeamStatusVO(TeamStatusVO& s) {
    s.draw = s.win = s.lose = s.goals = s.beGoals = s.playedRound = 0;
    s.simpleRoundRecords.clear();
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(s.id);
    s.aiPlayerGoals.assign(team ? team->attackPlayers.size() : 0, 0);
    s.aiPlayerAssits.assign(team ? team->middlePlayers.size() : 0, 0);
}
