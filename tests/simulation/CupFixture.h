#pragma once
// Small hand-built cups for the cup tests: cups, nations and national teams as
// XML over a small world, a career in memory, and helpers that enter teams,
// write results and play whole rounds.

#include "engine/testing/Harness.h"

#include "WorldFixture.h"
#include "core/career/CookieForLeague.h"
#include "core/data/NationConfProxy.h"
#include "simulation/CupSimulator.h"
#include "simulation/InitTeamsForCup.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/UpdateCupStatusCommand.h"

#include <string>
#include <vector>

namespace cupfixture {

using namespace worldfixture;

/** One cup's configuration. */
struct CupLayout {
    int id = 1;
    int maxTeams = 16;
    bool homeAway = false;
    bool third = false;
    bool national = false;
    int zone = 0;
    int startYear = 2017;
    int interval = 1;
    std::string teams;   ///< club cups: the entry rules (empty: places 1 to maxTeams of league 1_1)
    std::string rounds;  ///< empty: league rounds 1, 2, ... one per cup round
};

/** The four round plans: A 32 teams with a third-place match, B 32 in two legs, C 16 with a
 *  third-place match, D 16 without. */
inline CupLayout format(char f, int id = 1) {
    CupLayout c;
    c.id = id;
    c.maxTeams = f == 'A' || f == 'B' ? 32 : 16;
    c.homeAway = f == 'B';
    c.third = f == 'A' || f == 'C';
    return c;
}

inline std::string cup(const CupLayout& c) {
    std::string rounds = c.rounds;
    if (rounds.empty()) {
        CupVO v;
        v.maxTeams = c.maxTeams;
        v.homeAwayRound = c.homeAway;
        v.have3rdMatch = c.third;
        for (int k = 1; k <= v.totalRounds(); ++k) rounds += (k > 1 ? "|" : "") + std::to_string(k);
    }
    const std::string teams = c.national || !c.teams.empty() ? c.teams : eng::cat("1_1#1_", c.maxTeams);
    return eng::cat("<cup><name>Cup ", c.id, "</name><id>", c.id, "</id><homeAwayRound>", c.homeAway ? 1 : 0,
                    "</homeAwayRound><nationalMatch>", c.national ? 1 : 0, "</nationalMatch><startYear>", c.startYear,
                    "</startYear><intervalYear>", c.interval, "</intervalYear><difficulty>2</difficulty><maxTeams>",
                    c.maxTeams, "</maxTeams><zone>", c.zone, "</zone><awardGems>10</awardGems><have3rdMatch>",
                    c.third ? 1 : 0, "</have3rdMatch><teams>", teams, "</teams><roundsArr>", rounds,
                    "</roundsArr></cup>");
}

inline std::string nation(int id, int zone) {
    return eng::cat("<Nation><id>", id, "</id><zone>", zone, "</zone><name>N", id, "</name><nick>N", id,
                    "</nick><flag>f</flag><order>1</order></Nation>");
}

/** A national team (its id is its nation's id). */
inline std::string nationalTeam(int id, float ability, int group2018 = 0) {
    return eng::cat("<Team><id>", id, "</id><nick>N", id, "</nick><name>Nation ", id, "</name><ability>", ability,
                    "</ability><abilityOrder>1</abilityOrder><group2018>", group2018, "</group2018><kit>101</kit>",
                    "<leagueIndex>", id, "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star>",
                    "<playersAttack>P|Q</playersAttack><playersMiddle>R|S</playersMiddle></Team>");
}

/** A small world with cups and nations on a headless engine, and a career over it in memory (career year
 *  2017). Entrants are added by hand (enter) or drawn (CupSimulator::initCup). */
struct CupWorld {
    CupWorld(const std::string& teams, const std::string& leagues, const std::string& cups, int myTeam,
             const std::string& nations = "")
        : world(teams, leagues, myTeam) {
        NationConfProxy::loadFromText("<Nations>" + nations + "</Nations>");
        CupConfProxy::loadFromText("<Cups>" + cups + "</Cups>");
        QuickSimulateMatchUtil::initRandom();
    }
    ~CupWorld() {
        NationConfProxy::reset();
        QuickSimulateMatchUtil::randomInited = false;
    }
    LeagueStatusVO& vo() { return *world.record; }

    /** A new cup of the season with these entrants in entry order, dealt to the groups in turn. A later
     *  enter may move the season's cups: look earlier ones up again. */
    CupStatusVO& enter(int cupID, const std::vector<int>& teams) {
        CupStatusVO c;
        c.cupID = cupID;
        for (int t : teams) {
            TeamStatusVO s;
            s.id = t;
            s.cupID = cupID;
            WorldSimulator::resetTeamStatusVO(World::loaded(), s, &vo());
            c.teamsStatus.push_back(std::move(s));
        }
        vo().cupStatus.push_back(std::move(c));
        CupStatusVO& cup = vo().cupStatus.back();
        InitTeamsForCup::setTeamGroupForGroupStage(World::loaded(), cup, vo(), false);
        return cup;
    }

    eng::test::Harness h;
    SmallWorld world;
};

/** Writes a result into the cup at its current round. */
inline void play(CupStatusVO& cup, int home, int away, int homeGoals, int awayGoals) {
    UpdateCupStatusCommand().excute(result(home, away, homeGoals, awayGoals), cup);
}

/** Quick-simulates the cup's current round and closes it. */
inline void playRound(CupStatusVO& cup) {
    CupSimulator::handleRestTeamsResults(World::loaded(), cup.round, cup.cupID, *CookieForLeague::currentLeagueData());
    CupSimulator::handleEndOfRound(World::loaded(), cup, *CookieForLeague::currentLeagueData());
}

/** n ids from first. */
inline std::vector<int> ids(int first, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(first + i);
    return out;
}

}  // namespace cupfixture
