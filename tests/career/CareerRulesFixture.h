#pragma once
// A small career for the contract, mail, news and history rules: one top league of eight clubs
// (ids 1 to 8, the user's club 1), three cups (a 32-club cup, a 16-club cup and a 32-nation cup) and
// helpers for match records, the last fixture and a cup's state.

#include "core/career/CookieForHistory.h"
#include "core/career/LeagueSession.h"
#include "core/data/CupConfProxy.h"
#include "engine/testing/Harness.h"
#include "simulation/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace careerrules {

constexpr int MY_TEAM = 1;
constexpr int MY_NATION_TEAM = 10001;
constexpr int BIG_CUP = 1;      ///< 32 clubs, one leg: 8 rounds
constexpr int SMALL_CUP = 2;    ///< 16 clubs: 6 rounds
constexpr int NATIONS_CUP = 3;  ///< 32 nations: 8 rounds
constexpr int LEAGUE_ROUNDS = 14;
const std::string LEAGUE = "1_1";

inline std::string cupXml(int id, const std::string& name, int teams, bool national, int gems) {
    const std::string rounds = teams == 32 ? "1|3|5|7|9|11|13|14" : "2|4|6|8|10|12";
    return eng::cat("<cup><name>", name, "</name><id>", id, "</id><homeAwayRound>0</homeAwayRound><nationalMatch>",
                    national ? 1 : 0, "</nationalMatch><startYear>2017</startYear><intervalYear>1</intervalYear>",
                    "<difficulty>2</difficulty><maxTeams>", teams, "</maxTeams><zone>0</zone><awardGems>", gems,
                    "</awardGems><have3rdMatch>0</have3rdMatch><teams>",
                    national ? std::string() : eng::cat("1_1#1_", teams), "</teams><roundsArr>", rounds,
                    "</roundsArr></cup>");
}

/** A record of a match of the user's side. */
inline RoundRecords rec(int points, int goals = 0, int assist = 0, bool starMan = false, int team = MY_TEAM) {
    RoundRecords r;
    r.points = points;
    r.playerGoals = goals;
    r.assist = assist;
    r.isStarMan = starMan;
    r.myTeam = team;
    r.opponentTeam = team == MY_TEAM ? 2 : 1;
    r.myTeamGoals = points == 3 ? goals + 1 : goals;
    r.opponentGoals = points == 3 ? 0 : points == 1 ? goals : goals + 1;
    return r;
}

/** The small career in memory on a headless engine; salary 3, round 5 of season 1 in 2018 (so the
 *  first-season gifts and the call-up challenge keep out of the way unless a test asks for them). */
struct Career {
    Career()
        : world(worldfixture::clubs(1, 8, LEAGUE), worldfixture::league(LEAGUE, 8, LEAGUE_ROUNDS, 2, "", "", 0, 2, 3),
                MY_TEAM),
          vo(*world.record) {
        CupConfProxy::loadFromText("<Cups>" + cupXml(BIG_CUP, "Grand Cup", 32, false, 5) +
                                   cupXml(SMALL_CUP, "Little Shield", 16, false, 3) +
                                   cupXml(NATIONS_CUP, "Nations Cup", 32, true, 7) + "</Cups>");
        vo.myPlayerName = "Ayo";
        vo.myNation = 10000;
        vo.myContract = ContractVO{};
        vo.myContract->salary = 3;
        vo.round = 5;
        vo.startYear = 2018;
        vo.coin = 0;
        vo.saveSlotID = 0;
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
    }
    ~Career() {
        if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
    }

    /** The user's last match was a league match. */
    void playedLeague() {
        auto e = std::make_shared<EncounterVO>();
        e->team1 = MY_TEAM;
        e->team2 = 2;
        e->leagueIndex = LEAGUE;
        LeagueSession::instance().setEvo(e);
    }
    /** The user's last match was a match of that cup. */
    void playedCup(int cupID) {
        auto e = std::make_shared<EncounterVO>();
        e->team1 = cupID == NATIONS_CUP ? MY_NATION_TEAM : MY_TEAM;
        e->team2 = 50;
        e->cupID = cupID;
        LeagueSession::instance().setEvo(e);
    }
    /** A cup of the season with the given entrants, at its round. */
    CupStatusVO& addCup(int cupID, const std::vector<int>& entrants, int round) {
        CupStatusVO c;
        c.cupID = cupID;
        c.round = round;
        for (int id : entrants) {
            TeamStatusVO t;
            t.id = id;
            t.cupID = cupID;
            c.teamsStatus.push_back(t);
        }
        vo.cupStatus.push_back(c);
        return vo.cupStatus.back();
    }
    /** The final of a cup: a and b in the final pair, a beating b by the score. */
    static void playFinal(CupStatusVO& cup, int a, int b, int goalsA, int goalsB) {
        cup.knokoutTeams1 = {{a, 0, false}, {b, 0, false}};
        for (TeamStatusVO& t : cup.teamsStatus) {
            if (t.id != a && t.id != b) continue;
            SimpleRoundRecords r;
            r.myTeam = t.id;
            r.opponentTeam = t.id == a ? b : a;
            r.isHome = t.id == a;
            r.myTeamGoals = t.id == a ? goalsA : goalsB;
            r.opponentGoals = t.id == a ? goalsB : goalsA;
            t.simpleRoundRecords.push_back(r);
        }
    }
    /** Club id's points in the league table. */
    void setWins(int id, int wins) {
        for (TeamStatusVO& t : vo.teamsStatus[LEAGUE])
            if (t.id == id) t.win = wins;
    }

    eng::test::Harness h;  // first: the world and the session live on its engine
    worldfixture::SmallWorld world;
    LeagueStatusVO& vo;
};

}  // namespace careerrules
