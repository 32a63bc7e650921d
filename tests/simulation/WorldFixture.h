#pragma once
// Small hand-built worlds for the league tests: teams and leagues as XML,
// and a career record over them in memory.

#include "engine/core/Log.h"

#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/WorldSimulator.h"

#include <memory>
#include <string>

namespace worldfixture {

inline std::string team(int id, const std::string& league, float ability = 70, int abilityOrder = 1,
                        const std::string& attack = "A|B", const std::string& middle = "C|D|E") {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id, "</name><ability>", ability,
                    "</ability><abilityOrder>", abilityOrder, "</abilityOrder><kit>3</kit><leagueIndex>", league,
                    "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>", attack,
                    "</playersAttack><playersMiddle>", middle, "</playersMiddle></Team>");
}

inline std::string league(const std::string& index, int teamNum, int rounds, int counter = 2,
                          const std::string& up = "", const std::string& down = "", int upNum = 0, int downNum = 0,
                          int difficulty = 3) {
    return eng::cat("<league><name>League ", index, "</name><index>", index, "</index><upLeagueIndex>",
                    up.empty() ? index : up, "</upLeagueIndex><downLeagueIndex>", down.empty() ? index : down,
                    "</downLeagueIndex><teamNum>", teamNum, "</teamNum><upTeamNum>", upNum, "</upTeamNum><downTeamNum>",
                    downNum, "</downTeamNum><totalRounds>", rounds, "</totalRounds><difficulty>", difficulty,
                    "</difficulty><counterNum>", counter, "</counterNum></league>");
}

/** Loads the teams and leagues, empties the fixture cache and puts a new career over them in memory
 *  (the user's club myTeam). Undone by the destructor, which goes back to the shipped world. */
struct SmallWorld {
    SmallWorld(const std::string& teams, const std::string& leagues, int myTeam) {
        TeamsConfigProxy::loadFromText("<Teams>" + teams + "</Teams>");
        LeagueConfProxy::loadFromText("<Leagues>" + leagues + "</Leagues>");
        LeagueEncounterUtil::clearCache();
        record = std::make_shared<LeagueStatusVO>();
        record->myTeam = myTeam;
        CookieForLeague::setCurrentLeagueData(record);
        WorldSimulator::initTeamStatus(World::loaded(), *record);
        if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(myTeam, record.get()))
            record->myLeagueIndex = t->initLeagueIndex;
    }
    ~SmallWorld() {
        CookieForLeague::clearCurrentLeagueData();
        TeamsConfigProxy::reset();
        LeagueConfProxy::reset();
        CupConfProxy::reset();
        LeagueEncounterUtil::clearCache();
    }
    std::shared_ptr<LeagueStatusVO> record;
};

/** A result of home against away with that score (nothing else set). */
inline MatchResult result(int home, int away, int homeGoals, int awayGoals) {
    MatchResult r;
    r.team1 = home;
    r.team2 = away;
    r.team1Goals = homeGoals;
    r.team2Goals = awayGoals;
    return r;
}

/** n clubs with ids first.. in league index (ability falling with the id). */
inline std::string clubs(int first, int n, const std::string& index) {
    std::string out;
    for (int i = 0; i < n; ++i) out += team(first + i, index, 90.0f - static_cast<float>(i), i + 1);
    return out;
}

}  // namespace worldfixture
