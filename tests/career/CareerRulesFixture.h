#pragma once
// A small career for the contract, mail, news and history rules: four leagues of eight clubs (the
// user's top league 1_1 holds clubs 1 to 8, the user's club 1; the foreign leagues clubs 9 to 32),
// 33 national teams (10000 to 10032, the user's country's first), three cups (a 32-club cup and a
// 32-nation cup with a third-place match, a 16-club cup without) and helpers for match records, the
// last fixture and the season's cups, drawn and played by the real cup rules.

#include "engine/testing/Harness.h"

#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/data/CupConfProxy.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupFixture.h"
#include "simulation/CupSimulator.h"
#include "simulation/InitTeamsForCup.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace careerrules {

constexpr int MY_TEAM = 1;
constexpr int MY_NATION_TEAM = 10000;  ///< the national team of the career's nation 10000
constexpr int BIG_CUP = 1;             ///< 32 clubs, one leg, a third-place match: 8 rounds, the final 8th
constexpr int SMALL_CUP = 2;           ///< 16 clubs, no third-place match: 6 rounds, the final 6th
constexpr int NATIONS_CUP = 3;         ///< 32 nations like the big cup
constexpr int LEAGUE_ROUNDS = 14;
const std::string LEAGUE = "1_1";

inline std::string cupXml(int id, const std::string& name, int teams, bool national, int gems) {
    const bool big = teams == 32;
    const std::string rounds = big ? "1|3|5|7|9|11|13|14" : "2|4|6|8|10|12";
    // Club cups take the first places of the four leagues: all eight of each, or the first four.
    std::string entry;
    for (int nation = 1; !national && nation <= 4; ++nation)
        entry += eng::cat(nation > 1 ? "|" : "", nation, "_1#1_", teams / 4);
    return eng::cat("<cup><name>", name, "</name><id>", id, "</id><homeAwayRound>0</homeAwayRound><nationalMatch>",
                    national ? 1 : 0, "</nationalMatch><startYear>2017</startYear><intervalYear>1</intervalYear>",
                    "<difficulty>2</difficulty><maxTeams>", teams, "</maxTeams><zone>0</zone><awardGems>", gems,
                    "</awardGems><have3rdMatch>", big ? 1 : 0, "</have3rdMatch><teams>", entry, "</teams><roundsArr>",
                    rounds, "</roundsArr></cup>");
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

/** How the user's side fares in the cup matches a test plays for it: it wins each one 2-0 (he scoring
 *  `goals` and assisting `assists`) before cup round loseFrom, and loses each one 0-1 from it on
 *  (0: it never loses). */
struct CupRun {
    int loseFrom = 0;
    int goals = 0;
    int assists = 0;
};

inline std::string worldTeams() {
    std::string out;
    for (int nation = 1; nation <= 4; ++nation)
        out += worldfixture::clubs(8 * (nation - 1) + 1, 8, eng::cat(nation, "_1"));
    for (int id = MY_NATION_TEAM; id <= MY_NATION_TEAM + 32; ++id)
        out += cupfixture::nationalTeam(id, 80.0f - static_cast<float>(id - MY_NATION_TEAM) * 0.5f);
    return out;
}

inline std::string worldLeagues() {
    std::string out = worldfixture::league(LEAGUE, 8, LEAGUE_ROUNDS, 2, "", "", 0, 2, 3);
    for (int nation = 2; nation <= 4; ++nation) out += worldfixture::league(eng::cat(nation, "_1"), 8, LEAGUE_ROUNDS);
    return out;
}

/** The small career in memory on a headless engine; salary 3, round 5 of season 1 in 2019 (so the
 *  first-season gifts, the call-up challenge of 2017 and the fixed world cup draw of 2018 keep out of the
 *  way unless a test asks for them). */
struct Career {
    Career() : world(worldTeams(), worldLeagues(), MY_TEAM), vo(*world.record) {
        CupConfProxy::loadFromText("<Cups>" + cupXml(BIG_CUP, "Grand Cup", 32, false, 5) +
                                   cupXml(SMALL_CUP, "Little Shield", 16, false, 3) +
                                   cupXml(NATIONS_CUP, "Nations Cup", 32, true, 7) + "</Cups>");
        QuickSimulateMatchUtil::initRandom();
        vo.myPlayerName = "Ayo";
        vo.myNation = 10000;
        vo.myContract = ContractVO{};
        vo.myContract->salary = 3;
        vo.round = 5;
        vo.startYear = 2019;
        vo.coin = 0;
        vo.saveSlotID = 0;
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
    }
    ~Career() {
        if (LeagueSession::hasInstance()) LeagueSession::instance().setEvo(nullptr);
        QuickSimulateMatchUtil::randomInited = false;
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
        e->team2 = cupID == NATIONS_CUP ? MY_NATION_TEAM + 1 : 2;
        e->cupID = cupID;
        LeagueSession::instance().setEvo(e);
    }

    /** A new cup of the season at round 1, with these entrants in entry order, drawn into its groups as
     *  the set-up draws them (a later draw may move the season's cups: look earlier ones up again). */
    CupStatusVO& drawCup(int cupID, const std::vector<int>& entrants) {
        CupStatusVO c;
        c.cupID = cupID;
        for (int id : entrants) {
            TeamStatusVO t;
            t.id = id;
            t.cupID = cupID;
            WorldSimulator::resetTeamStatusVO(World::loaded(), t, &vo);
            c.teamsStatus.push_back(std::move(t));
        }
        vo.cupStatus.push_back(std::move(c));
        CupStatusVO& cup = vo.cupStatus.back();
        CupVOPtr conf = cup.info(World::loaded());
        InitTeamsForCup::setTeamGroupForGroupStage(World::loaded(), cup, vo, conf && conf->isNationalMatch);
        return cup;
    }
    /** The cup drawn with the user's side: his club (or national team) and the next ids, as many as it
     *  takes; without him: the ids after his. */
    CupStatusVO& drawCup(int cupID, bool withMe = true) {
        CupVOPtr conf = CupConfProxy::instance().getCupVO(cupID);
        const int first = conf && conf->isNationalMatch ? MY_NATION_TEAM : MY_TEAM;
        return drawCup(cupID, cupfixture::ids(withMe ? first : first + 1, conf ? conf->maxTeams : 0));
    }

    /** Plays the cup's rounds before round `until` as the season plays them: the user's side's match as
     *  `run` says, every other match quick-simulated, then the round closed. The closings' mail runs
     *  are undone, so that a test judges only its own run. */
    void playCup(int cupID, int until, const CupRun& run = {}) {
        const std::vector<MailVO> mails = vo.mails;
        for (CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, vo);
             cup && !cup->isCupEnd(World::loaded()) && cup->round < until;) {
            const int side = CupSimulator::getMyTeamByCup(World::loaded(), *cup, vo);
            if (auto e = CupEncounterUtil::getEncounterVO(World::loaded(), side, cup->round, *cup)) {
                const bool wins = run.loseFrom == 0 || cup->round < run.loseFrom;
                const int mine = wins ? 2 : 0, theirs = wins ? 0 : 1;
                MatchResult r = e->team1 == side ? worldfixture::result(e->team1, e->team2, mine, theirs)
                                                 : worldfixture::result(e->team1, e->team2, theirs, mine);
                r.playerGoals = wins ? run.goals : 0;
                r.playerAssist = wins ? run.assists : 0;
                CupSimulator::handleMyResult(World::loaded(), &r, *cup, vo);
            }
            CupSimulator::handleRestTeamsResults(World::loaded(), cup->round, cupID, vo);
            runRoundFollowUps(CupSimulator::handleEndOfRound(World::loaded(), *cup, vo));
        }
        vo.mails = mails;
    }
    /** The cup played to its end. */
    void playCup(int cupID, const CupRun& run) { playCup(cupID, 1000, run); }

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
