#include "simulation/WorldSimulator.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

#include "career/ContractGenerator.h"
#include "career/HandleMailCommand.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/GameConfig.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/WCNeedLevel.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "replay/CookieForReplay.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/UpdateLeagueStatusCommand.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {
/** Today's local date on the game's device clock (eng::Clock, which runs and auto-play pin), as
 *  month/day/year without leading zeros. */
std::string today() {
    const std::time_t t = static_cast<std::time_t>(std::floor(eng::Clock::deviceLocalSeconds()));
    std::tm local{};
    gmtime_r(&t, &local);  // the seconds already hold the local offset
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
    vo->joinNationalTeamLv = WCNeedLevel::getLevel(vo->myLeagueIndex);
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
    // The first contract is priced against this new record (its first round: the club's strength
    // decides whether it plays a cup), never against the career that was in memory before.
    vo->myContract = ContractGenerator(vo.get()).generate(teamID, team->initLeagueIndex);
    vo->coin = vo->myContract->transterFee;
    if (vo->myNationalTeam == 0 && vo->joinNationalTeamLv <= 1)
        vo->myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(myNation);

    CupSimulator::initCup();
    // The last fixture belongs to the career that was in memory: the new career's first mail run
    // must not judge it.
    if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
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
    if (GameConfig::IS_DEBUG) checkIsErrorForTeamNum(vo);
}

void WorldSimulator::resetTeamStatusVO(TeamStatusVO& s) {
    s.draw = s.win = s.lose = s.goals = s.beGoals = s.playedRound = 0;
    s.simpleRoundRecords.clear();
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(s.id);
    s.aiPlayerGoals.assign(team ? team->attackPlayers.size() : 0, 0);
    s.aiPlayerAssits.assign(team ? team->middlePlayers.size() : 0, 0);
}

std::string WorldSimulator::getTeamLeagueIndex(int team) {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo ? getTeamLeagueIndex(team, *vo) : std::string();
}

std::string WorldSimulator::getTeamLeagueIndex(int team, const LeagueStatusVO& vo) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team);
    if (!t) return {};
    for (const auto& [key, teams] : vo.teamsStatus) {
        if (std::atoi(key.substr(0, key.find(hen)).c_str()) != t->nationID) continue;
        for (const TeamStatusVO& s : teams)
            if (s.id == team) return key;
    }
    return {};
}

void WorldSimulator::handleMyResult(const MatchResult* myMatchResult, int round) {
    if (!myMatchResult) return;
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) {
        eng::Log::warn(" fatal error , data is broken !");
        return;
    }
    handleMyResult(myMatchResult, round, *vo);
}

void WorldSimulator::handleMyResult(const MatchResult* r, int round, LeagueStatusVO& vo) {
    if (!r) return;
    const TeamStatusVO* mine = vo.myTeamStatus();
    if (!mine) {
        eng::Log::warn(eng::cat("the user's club ", vo.myTeam, " has no record in ", vo.myLeagueIndex,
                                "; his result is not applied"));
        return;
    }
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(mine->leagueIndex);
    if (!league || round >= league->totalRounds + 1) {
        eng::Log::warn(eng::cat("round is bigger than maxRounds ", round));
        return;
    }
    UpdateLeagueStatusCommand().excute(*r, vo);
    vo.records.push_back(r->roundRecordOf(vo.myTeam, round));
}

void WorldSimulator::handleRestTeamsResults(int round) {
    if (const auto& vo = CookieForLeague::currentLeagueData()) handleRestTeamsResults(round, *vo);
}

void WorldSimulator::handleRestTeamsResults(int round, LeagueStatusVO& vo) {
    const int me = vo.myTeam;
    // The keys are copied: results never add a league, but the loop must not lean on that.
    std::vector<std::string> keys;
    for (const auto& [key, teams] : vo.teamsStatus) keys.push_back(key);
    for (const std::string& key : keys)
        for (const EncounterVO& e : LeagueEncounterUtil::getEncounterList(round, key, vo)) {
            if (e.team1 == me || e.team2 == me) continue;
            UpdateLeagueStatusCommand().excute(QuickSimulateMatchUtil::getResult(e.team1, e.team2, true, false), vo);
        }
}

std::vector<MatchResult> WorldSimulator::getMatchResults(int round, const std::string& leagueIndex) {
    std::vector<MatchResult> out;
    const auto& vo = CookieForLeague::currentLeagueData();
    const std::vector<TeamStatusVO>* teams = vo ? vo->teamsStatus.find(leagueIndex) : nullptr;
    if (!teams) return out;
    for (const TeamStatusVO& s : *teams)
        for (const SimpleRoundRecords& r : s.simpleRoundRecords) {
            if (r.round != round) continue;
            if (r.isHome) {
                MatchResult m;
                m.team1 = r.myTeam;
                m.team2 = r.opponentTeam;
                m.team1Goals = r.myTeamGoals;
                m.team2Goals = r.opponentGoals;
                out.push_back(std::move(m));
            }
            break;
        }
    return out;
}

bool WorldSimulator::isSeasonEnd(int round, const std::string& leagueIndex) {
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
    return round >= (league ? league->totalRounds : 0) + 1;
}

bool WorldSimulator::isAllLeagueEnd(int round) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return true;
    for (const auto& [key, teams] : vo->teamsStatus)
        if (!isSeasonEnd(round, key)) return false;
    return true;
}

bool WorldSimulator::isMySeasonEnd() {
    const auto& vo = CookieForLeague::currentLeagueData();
    return vo && isSeasonEnd(vo->round, vo->myLeagueIndex);
}

void WorldSimulator::recordMyHistroy(LeagueStatusVO& vo) {
    HistroyVO h = MakeHistroyVOUtil::make(vo);
    for (HistroyVO& old : vo.history)
        if (old.season == h.season) {
            eng::Log::warn(eng::cat("histroy repeat ", h.season));
            old = std::move(h);
            return;
        }
    vo.history.push_back(std::move(h));
}

void WorldSimulator::handleEndOfSeason() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return;
    const TeamStatusVO* mine = vo->myTeamStatus();
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(mine ? mine->leagueIndex : vo->myLeagueIndex);
    if (!league || league->totalRounds >= vo->round) {
        eng::Log::warn(eng::cat("season ", vo->season, " is in round ", vo->round, " ,cant start next season"));
        return;
    }
    if (!vo->nextContract) {
        eng::Log::warn(eng::cat("season ", vo->season, " has no signed next contract ,cant start next season"));
        return;
    }
    // The finished season goes into the record itself: the save below writes it in the same file as
    // the season that follows, so no moment leaves the slot past a season its history lacks.
    recordMyHistroy(*vo);

    const PendingContractVO next = *vo->nextContract;
    vo->round = 1;
    ++vo->season;
    vo->myTeam = next.team;
    vo->records.clear();
    vo->expectTeams.clear();
    vo->mails.clear();
    vo->pendingContracts.clear();
    vo->myContract = next.contract.clone();
    vo->nextContract.reset();
    vo->finalAwardGot = false;
    vo->finishContract = false;
    vo->coin += vo->myContract->transterFee;
    if (vo->myNationalTeam == 0 && ExpUtil::currentLevel(*vo) >= vo->joinNationalTeamLv)
        vo->myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(vo->myNation);

    // The new cups follow the finished season's tables, so they are drawn before anyone moves.
    CupSimulator::initCup();
    setUpAndDownteams(*vo);
    vo->myLeagueIndex = getTeamLeagueIndex(vo->myTeam, *vo);
    if (!GameConfig::AUTO_PLAY())
        eng::Log::info(eng::cat(">>> new season ", vo->season, "  with team:", vo->myTeam, "  ", vo->myLeagueIndex));
    // The last match belongs to the season just ended: only the new season's rules may send.
    HandleMailCommand(HandleMailCommand::Occasion::SEASON_START).excute(*vo, false);
    CookieForLeague::saveCurrentLeague(true);
}

void WorldSimulator::setUpAndDownteams(LeagueStatusVO& vo) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    std::vector<std::pair<TeamStatusVO, std::string>> all;  // each record with the league it played in
    for (auto& [key, teams] : vo.teamsStatus) {
        LeagueVOPtr league = leagues.getLeagueVOByIndex(key);
        std::vector<TeamStatusVO> table = teams;
        StatisticsUtil::sortTeams(table, vo.myTeam);
        for (TeamStatusVO& s : teams) {
            if (league && StatisticsUtil::isInUpgrade(s.id, key, table))
                s.leagueIndex = league->upLeagueIndex;
            else if (league && StatisticsUtil::isInDegrade(s.id, key, table))
                s.leagueIndex = league->downLeagueIndex;
            all.emplace_back(s, key);
        }
    }
    for (auto& [key, teams] : vo.teamsStatus) teams.clear();
    for (auto& [s, from] : all) {
        std::vector<TeamStatusVO>* list = vo.teamsStatus.find(s.leagueIndex);
        if (!list) {
            // A link to a league the world does not hold: the club stays where it played, never lost.
            eng::Log::warn(eng::cat("team ", s.id, " cannot move to ", s.leagueIndex,
                                    ", which is no league of the world; it stays in ", from));
            s.leagueIndex = from;
            list = vo.teamsStatus.find(from);
        }
        resetTeamStatusVO(s);
        list->push_back(std::move(s));
    }
    if (GameConfig::IS_DEBUG) checkIsErrorForTeamNum(vo);
}

int WorldSimulator::checkIsErrorForTeamNum(const LeagueStatusVO& vo) {
    int errors = 0;
    for (const auto& [key, teams] : vo.teamsStatus) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(key);
        if (league && static_cast<int>(teams.size()) != league->teamNum) {
            eng::Log::error(eng::cat("fatal error ", key, "'s team num ", teams.size(), "/", league->teamNum));
            ++errors;
        }
    }
    return errors;
}
