// The career's seasons: a new career in a slot and the season change. They
// sit over the league world (WorldSimulator) and the cups (CupSimulator) and
// add the career's own parts: the contracts, the history entry, the call-up.

#include "career/CareerSeason.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"

#include "career/ContractGenerator.h"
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
#include "simulation/WorldSimulator.h"

#include <cmath>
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

std::shared_ptr<LeagueStatusVO> CareerSeason::initLeague(const World& world, int saveSlotID, int teamID, int myNation,
                                                         const std::string& myPlayerName) {
    TeamVOPtr team = teamID > 0 ? world.teams.getTeamVOByID(teamID, nullptr) : nullptr;
    if (!team) {
        eng::Log::warn(eng::cat("inaviable team id ", teamID));
        return nullptr;
    }
    if (myPlayerName.empty()) {
        eng::Log::warn("inaviable playerName " + myPlayerName);
        return nullptr;
    }
    if (saveSlotID < 0 || saveSlotID >= static_cast<int>(CookieForLeague::LEAGUE_DATA_NAMES.size())) {
        eng::Log::warn(eng::cat("inaviable saveSlotID ", saveSlotID));
        return nullptr;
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
    vo->joinNationalTeamLv = WCNeedLevel::getLevel(world, vo->myLeagueIndex);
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
    WorldSimulator::initTeamStatus(world, *vo);
    // The first contract is priced against this new record (its first round: the club's strength
    // decides whether it plays a cup), never against the career that was in memory before.
    vo->myContract = ContractGenerator(world, vo.get()).generate(teamID, team->initLeagueIndex);
    vo->coin = vo->myContract->transterFee;
    if (vo->myNationalTeam == 0 && vo->joinNationalTeamLv <= 1)
        vo->myNationalTeam = world.teams.getNationalTeam(myNation);

    CupSimulator::initCup(world, *vo);
    // The last fixture belongs to the career that was in memory: the new career's first mail run
    // must not judge it.
    if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
    return vo;
}

bool CareerSeason::writeNewCareer(const std::shared_ptr<LeagueStatusVO>& career) {
    if (!career) return false;
    const bool written =
        CookieForLeague::createLeagueData(*career, CookieForLeague::getNameBySlotIndex(career->saveSlotID));
    if (written) {
        CookieForReplay::deleteSlot(career->saveSlotID);
        CookieForHistory::deleteSlot(career->saveSlotID);
    }
    eng::Log::info(">>>>>>>>>>>>>>>>>>>>>> init league " + career->myPlayerName);
    return written;
}

void CareerSeason::recordMyHistroy(const World& world, LeagueStatusVO& vo) {
    HistroyVO h = MakeHistroyVOUtil::make(world, vo);
    for (HistroyVO& old : vo.history)
        if (old.season == h.season) {
            eng::Log::warn(eng::cat("histroy repeat ", h.season));
            old = std::move(h);
            return;
        }
    vo.history.push_back(std::move(h));
}

RoundOutcome CareerSeason::handleEndOfSeason(const World& world, LeagueStatusVO& vo) {
    RoundOutcome outcome;
    outcome.occasion = RoundOutcome::Occasion::SEASON_START;
    const TeamStatusVO* mine = vo.myTeamStatus();
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(mine ? mine->leagueIndex : vo.myLeagueIndex);
    if (!league || league->totalRounds >= vo.round) {
        eng::Log::warn(eng::cat("season ", vo.season, " is in round ", vo.round, " ,cant start next season"));
        return outcome;
    }
    if (!vo.nextContract) {
        eng::Log::warn(eng::cat("season ", vo.season, " has no signed next contract ,cant start next season"));
        return outcome;
    }
    // The finished season goes into the record itself: the save below writes it in the same file as
    // the season that follows, so no moment leaves the slot past a season its history lacks.
    recordMyHistroy(world, vo);

    const PendingContractVO next = *vo.nextContract;
    vo.round = 1;
    ++vo.season;
    vo.myTeam = next.team;
    vo.records.clear();
    vo.expectTeams.clear();
    vo.mails.clear();
    vo.pendingContracts.clear();
    vo.myContract = next.contract.clone();
    vo.nextContract.reset();
    vo.finalAwardGot = false;
    vo.finishContract = false;
    vo.coin += vo.myContract->transterFee;
    if (vo.myNationalTeam == 0 && ExpUtil::currentLevel(vo) >= vo.joinNationalTeamLv)
        vo.myNationalTeam = world.teams.getNationalTeam(vo.myNation);

    // The new cups follow the finished season's tables, so they are drawn before anyone moves.
    CupSimulator::initCup(world, vo);
    WorldSimulator::setUpAndDownteams(world, vo);
    vo.myLeagueIndex = WorldSimulator::getTeamLeagueIndex(world, vo.myTeam, vo);
    if (!GameConfig::AUTO_PLAY())
        eng::Log::info(eng::cat(">>> new season ", vo.season, "  with team:", vo.myTeam, "  ", vo.myLeagueIndex));
    outcome.played = true;
    outcome.round = vo.round;
    // The caller's follow-ups: the new season's mail rules (the last match belongs to the season just
    // ended, so only the new season's rules may send), then the save.
    outcome.saveNow = true;
    return outcome;
}
