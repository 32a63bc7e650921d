#pragma once
// A small finished season for the career screens: three divisions of eight
// clubs with the game's templates registered, the user's club fourth in the
// middle division, and readers of what a screen shows.

#include "app/Game.h"
#include "career/ui/ContractDetailView.h"
#include "core/career/CookieForLeague.h"
#include "core/career/MailVO.h"
#include "matchday/StandingsWorld.h"
#include "simulation/WorldFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class ContractDetailView;
class ContractRenderWithOrder;

namespace careerscreens {

using standings::shown;
using standings::text;

/** Eight clubs of a league from id first, strongest first. */
inline std::string clubs(int first, const std::string& league) {
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += eng::cat("<Team><id>", first + i, "</id><nick>T", first + i, "</nick><name>Club ", first + i,
                        "</name><ability>", 80 - i, "</ability><abilityOrder>", i + 1,
                        "</abilityOrder><kit>3</kit><leagueIndex>", league,
                        "</leagueIndex><needPlayerLevel>1</needPlayerLevel><star>4</star>",
                        "<playersAttack>A|B</playersAttack><playersMiddle>C|D</playersMiddle></Team>");
    return out;
}

/** Three divisions of eight clubs (1..8 on top, 11..18, 21..28; ten rounds, two up and two down); the
 *  user plays for club 13 in the middle, the season is over. */
struct Season : ::testing::Test {
    eng::test::Harness h;
    worldfixture::SmallWorld world{clubs(1, "1_1") + clubs(11, "1_2") + clubs(21, "1_3"),
                                   worldfixture::league("1_1", 8, 10, 2, "", "1_2", 0, 2, 3) +
                                       worldfixture::league("1_2", 8, 10, 2, "1_1", "1_3", 2, 2, 2) +
                                       worldfixture::league("1_3", 8, 10, 2, "1_2", "", 2, 0, 1),
                                   13};
    LeagueStatusVO& vo = *world.record;

    void SetUp() override {
        game::registerGame();
        vo.round = 11;
        vo.coin = 0;
        vo.myContract = ContractVO{};
        vo.myContract->finalAward = 1000;
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        // Club 13 stands 4th: wins for 11, 12, 14 above it.
        setWins(11, 9);
        setWins(12, 8);
        setWins(14, 7);
        setWins(13, 6);
    }
    void setWins(int team, int wins) {
        for (auto& [index, teams] : vo.teamsStatus)
            for (TeamStatusVO& t : teams)
                if (t.id == team) t.win = wins;
    }
    void addRecords(int goals, int assists, int misses, int passes, int fails) {
        RoundRecords r;
        r.playerGoals = goals;
        r.assist = assists;
        r.playerMiss = misses;
        r.passSucess = passes;
        r.passFail = fails;
        r.points = 3;
        r.myTeam = 13;
        vo.records.push_back(r);
    }
    bool tap(eng::Object& root, const std::string& path) { return standings::tap(h, root, path); }
    /** A mail of a type in the career's inbox (ids follow the list, as the rules give them). */
    MailVO& addMail(const std::string& type, int coins = 0, int gems = 0, int item = 0) {
        MailVO m;
        m.type = type;
        m.team = vo.myTeam;
        m.awardCoins = coins;
        m.awardGems = gems;
        m.itemID = item;
        m.startRound = vo.round;
        m.id = static_cast<int>(vo.mails.size());
        vo.mails.push_back(m);
        return vo.mails.back();
    }
};

}  // namespace careerscreens
