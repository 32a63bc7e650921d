/*
 * Turns team, cup and league ids into the names and icons shown on match day. Each look-up reads
 * the current career afresh and keeps nothing between calls. title settles which round applies and
 * leaves the wording to fixtureName.
 */
#include "matchday/ui/MatchNames.h"

#include "engine/core/Log.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "simulation/CupSimulator.h"

std::string MatchNames::myPlayerName() {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? career->myPlayerName : std::string();
}

std::string MatchNames::attacker(int team, int dex) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, CookieForLeague::currentLeagueData().get());
    // dex counts from 0: with three names 0 to 2 pass and 3 gives the warning. The sign is tested
    // before the cast to size_t below, which would turn -1 into a huge index.
    if (!t || dex < 0 || dex >= static_cast<int>(t->attackPlayers.size())) {
        eng::Log::warn("no attacker " + std::to_string(dex) + " in team " + std::to_string(team) +
                       "; the line names nobody");
        return {};
    }
    return t->attackPlayers[static_cast<size_t>(dex)];
}

std::shared_ptr<eng::ui::Sprite> MatchNames::sideIcon(int team, int homeTeam, int awayTeam, int myTeam) {
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    TeamVOPtr home = TeamsConfigProxy::instance().getTeamVOByID(homeTeam, career);
    TeamVOPtr away = TeamsConfigProxy::instance().getTeamVOByID(awayTeam, career);
    // Both sides must be national teams; one national team against a club still shows kits.
    if (home && away && home->isNationalTeam() && away->isNationalTeam()) return KitIcons::flag(team);
    const LeagueSession::MatchKits kits = LeagueSession::currentKits();
    // Any team other than myTeam counts as the opponent here, so callers should pass one of the
    // fixture's two sides.
    int kit = team == myTeam ? kits.mine : kits.theirs;
    if (kit <= 0) {
        // No kit chosen: the side wears its own.
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, career);
        // An unknown team ends up with kit 0.
        kit = t ? t->kit : 0;
    }
    return KitIcons::sprite(kit);
}

int MatchNames::mySide(const EncounterVO& evo) {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? evo.myTeam(World::loaded(), *career) : evo.myEventTeam;
}

std::string MatchNames::fixtureName(const EncounterVO& evo, int round) {
    if (evo.isEvent()) return evo.eventVO->name;
    if (evo.isLeague()) {
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(evo.leagueIndex);
        return LM::getText("roundInfo_", {std::to_string(round), league ? league->name : evo.leagueIndex});
    }
    CupVOPtr cup = CupConfProxy::instance().getCupVO(evo.cupID);
    const auto& career = CookieForLeague::currentLeagueData();
    return (cup ? cup->name : std::string()) + " " +
           CupSimulator::getRoundName(
               World::loaded(), career ? CupSimulator::getCupStatusVO(evo.cupID, *career) : nullptr, round, false);
}

std::string MatchNames::title(const EncounterVO& evo) {
    // fixtureName ignores the round for an event, so the 0 is only a filler.
    if (evo.isEvent()) return fixtureName(evo, 0);
    const auto& career = CookieForLeague::currentLeagueData();
    if (evo.isCup()) {
        const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(evo.cupID, *career) : nullptr;
        // A cup counts its own rounds, apart from the league round used below. Without a career or
        // a cup status the title names round 1.
        return fixtureName(evo, s ? s->round : 1);
    }
    return fixtureName(evo, career ? career->round : 1);
}
