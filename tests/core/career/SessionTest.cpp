// The career session (its notifications, fixture draw and slide pacing), leaving a career, and the
// custom club that the team catalogue applies to the user's club.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/QuitLeagueCommand.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Exercises the career session as a single object made on first use, kept across scene loads and
// dropped when the career is left. The engine's clock and frames come from the harness, so slide
// pacing is measured in stepped game time. The last test stands apart: it needs no engine and
// checks, mostly by comparing pointers, when the team catalogue hands out its shared record and
// when a renamed copy. The current career is static and links the two halves, so a test that sets
// it must also see it cleared.
struct Session : ::testing::Test {
    eng::test::Harness h;
};

TEST_F(Session, MadeOnFirstUseWithAnEmptyHandlerOnEveryNotification) {
    EXPECT_FALSE(LeagueSession::hasInstance());
    LeagueSession& s = LeagueSession::instance();
    EXPECT_TRUE(LeagueSession::hasInstance());
    EXPECT_EQ(&LeagueSession::instance(), &s);
    EXPECT_EQ(s.object().name, "LeagueSession");
    eng::Event<>* all[] = {&s.onCoinChange,   &s.onGemChange,    &s.onExpChange,       &s.onEnergyChange,
                           &s.onItemExpire,   &s.onItemAdd,      &s.onBuyPack,         &s.onItemViewStartClose,
                           &s.onItemViewShow, &s.onItemViewHide, &s.onReplaySlotChange};
    // The count of 1 is the empty handler that each notification starts with, before anyone has
    // subscribed.
    for (auto* e : all) EXPECT_EQ(e->count(), 1);
    std::string order;
    s.onCoinChange.add([&] { order += "a"; });
    s.onCoinChange.add([&] { order += "b"; });
    s.onCoinChange();
    // Handlers run in the order in which they were added.
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(s.expBoost->expBoost, 0.0f);
    EXPECT_EQ(s.coinBoost->addSalary, 0);
    EXPECT_EQ(s.evo(), nullptr);

    eng::SceneManager::registerScene("SessionTestScene", [] {});
    h.loadScene("SessionTestScene");
    h.step();
    EXPECT_EQ(&LeagueSession::instance(), &s);  // kept across scene loads
}

TEST_F(Session, ACopyThatIsNotTheSessionRemovesItself) {
    LeagueSession& s = LeagueSession::instance();
    // The weak reference turns false once the component is destroyed, so the check below does not
    // touch a dead object.
    eng::Weak<LeagueSession> copy(eng::Object::create("stray")->addComponent<LeagueSession>());
    h.step(2);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(s.alive());
    EXPECT_EQ(&LeagueSession::instance(), &s);
}

TEST_F(Session, EachFixtureDrawsAFreshValueBetween1And99998) {
    LeagueSession& s = LeagueSession::instance();
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        // The draw happens in setEvo, so setting an equal fixture again still gives a new number.
        s.setEvo(std::make_shared<EncounterVO>(EncounterVO{.team1 = 1, .team2 = 2, .leagueIndex = "1_1"}));
        EXPECT_GE(s.randomValue, 1);
        EXPECT_LE(s.randomValue, LeagueSession::MAX_RANDOM_VALUE);
        seen.insert(s.randomValue);
    }
    // 5000 even draws from 99998 values give about 4877 different ones, as some repeat. The bound
    // of 4800 leaves room for chance but catches a generator that is stuck or has a short cycle.
    EXPECT_GT(seen.size(), 4800u);
    EXPECT_TRUE(s.evo()->isLeague());
}

TEST_F(Session, ShopsStayShutForOneSecondAfterASlide) {
    LeagueSession& s = LeagueSession::instance();
    EXPECT_TRUE(s.isSlideUI());  // the first second of game time counts as a slide
    h.step(8, 0.25f);            // 2 s of game time
    EXPECT_FALSE(s.isSlideUI());
    s.slidingUI();
    // Four frames of 0.25 s make exactly 1 s, with no rounding because 0.25 is exact in binary.
    // The limit itself still counts as sliding; the fifth frame, at 1.25 s, ends it.
    h.step(4, 0.25f);
    EXPECT_TRUE(s.isSlideUI());  // exactly 1 s later
    h.step(1, 0.25f);
    EXPECT_FALSE(s.isSlideUI());
}

TEST_F(Session, LeavingTheCareerDropsRecordAndSession) {
    CookieForLeague::setCurrentLeagueData(std::make_shared<LeagueStatusVO>());
    LeagueSession& s = LeagueSession::instance();
    // The save mark and the counting handler are left on the old session so that the new one can
    // be told from it.
    s.setNeedSave(true);
    int calls = 0;
    s.onItemAdd.add([&] { ++calls; });
    QuitLeagueCommand::excute();
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_FALSE(LeagueSession::hasInstance());  // a screen closing later makes no new session
    h.step();
    QuitLeagueCommand::excute();  // without a session: the other steps only
    LeagueSession& fresh = LeagueSession::instance();
    EXPECT_FALSE(fresh.needSave());
    EXPECT_EQ(fresh.evo(), nullptr);
    // Only the new session's own handlers run, so the counter that was tied to the old session
    // stays at 0.
    fresh.onItemAdd();
    EXPECT_EQ(calls, 0);
}

TEST(CustomClub, TheUsersClubCarriesHisNamesOnAFreshCopy) {
    auto team = [](int id) {
        return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id,
                        "</name><ability>70</ability><abilityOrder>1</abilityOrder><kit>3</kit><leagueIndex>2_1"
                        "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>Ava|Brio"
                        "</playersAttack><playersMiddle>Cato|Dax|Eno</playersMiddle></Team>");
    };
    TeamsConfigProxy& teams = TeamsConfigProxy::loadFromText("<Teams>" + team(7) + team(8) + "</Teams>");
    TeamVOPtr shared7 = teams.getTeamVOByID(7, nullptr);
    ASSERT_TRUE(shared7);

    LeagueStatusVO career;
    career.myTeam = 7;
    EXPECT_EQ(teams.getTeamVOByID(7, &career), shared7);  // an empty custom team applies to no club

    career.customTeamVO = {7, "Harbour Lions", 5, {"Ayo", "Luca"}, {"Sten", "Pim"}};
    TeamVOPtr a = teams.getTeamVOByID(7, &career), b = teams.getTeamVOByID(7, &career);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);  // a fresh copy on every call
    EXPECT_NE(a, shared7);
    EXPECT_EQ(a->name, "Harbour Lions");
    EXPECT_EQ(a->nick, "Harbour Lions");
    EXPECT_EQ(a->attackPlayers, (std::vector<std::string>{"Ayo", "Luca"}));
    EXPECT_EQ(a->middlePlayers, (std::vector<std::string>{"Sten", "Pim"}));
    EXPECT_EQ(a->ability, shared7->ability);
    EXPECT_EQ(shared7->nick, "T7");  // the catalogue's record is untouched
    EXPECT_EQ(teams.getTeamVOByID(8, &career), teams.getTeamVOByID(8, &career));
    EXPECT_EQ(teams.nameOf(7, &career), "Harbour Lions");
    EXPECT_EQ(teams.nickOf(7, &career), "Harbour Lions");
    // Without a career every team is as configured: the names the user gave apply to no club.
    EXPECT_EQ(teams.getTeamVOByID(7, nullptr), shared7);
    EXPECT_EQ(teams.nameOf(7, nullptr), "T7");

    career.myTeam = 8;  // custom names made for another club than the career's own
    EXPECT_EQ(teams.getTeamVOByID(7, &career), shared7);
    TeamsConfigProxy::reset();
}

}  // namespace
