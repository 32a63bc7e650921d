// The mail rules after league and cup rounds, at a career's start and at the season change: which
// mail each rule sends, when, how often, and the coins, gems and items it carries.

#include "CareerRulesFixture.h"
#include "career/CareerSeason.h"
#include "career/HandleMailCommand.h"
#include "core/Cookie.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"

#include <functional>
#include <gtest/gtest.h>

using namespace careerrules;

namespace {

// Runs the mail command on a small career and looks at what it appended. vo is a reference into c,
// so c has to be declared first.
struct MailRules : ::testing::Test {
    Career c;
    LeagueStatusVO& vo = c.vo;

    /** Runs the rules; the types sent by this run. */
    std::vector<std::string> run(HandleMailCommand::Occasion o = HandleMailCommand::Occasion::ROUND_END) {
        // The command appends to the career's list, so everything from the old size onwards was
        // sent by this run. Mails from earlier runs stay in the list and can hold back a repeat;
        // tests clear the list where that is not wanted.
        const size_t before = vo.mails.size();
        HandleMailCommand(o).excute(World::loaded(), vo);
        std::vector<std::string> sent;
        for (size_t i = before; i < vo.mails.size(); ++i) sent.push_back(vo.mails[i].type);
        return sent;
    }
    // Returns the first mail of the type, or null when there is none. The pointer goes into
    // vo.mails and must not be kept across another run or a clear.
    const MailVO* mail(const std::string& type) const {
        for (const MailVO& m : vo.mails)
            if (m.type == type) return &m;
        return nullptr;
    }
    int count(const std::string& type) const {
        return static_cast<int>(
            std::count_if(vo.mails.begin(), vo.mails.end(), [&](const MailVO& m) { return m.type == type; }));
    }
    // Appends n equal matches, which is how the tests build a streak.
    void addRecords(int n, const RoundRecords& r) {
        for (int i = 0; i < n; ++i) vo.records.push_back(r);
    }
};

}  // namespace

TEST_F(MailRules, AwardsArePricedFromTheSalaryWithTheirOwnRounding) {
    struct Case {
        const char* name;
        int salary;
        // The setup gets the whole fixture, so a case can change the records, the round, the cups
        // and the last match played.
        std::function<void(MailRules&)> setUp;
        std::string type;
        int coins;
    };
    // Salaries are picked so that the rounding rules differ. At 1.5 x 3 = 4.5 both cutting down
    // and rounding to even give 4, but at 1.5 x 5 = 7.5 the win mail is cut to 7 while the star
    // man mail rounds to 8.
    const Case cases[] = {
        {"star man 10 times: 4.5 rounds to even", 3, [](MailRules& t) { t.addRecords(10, rec(0, 0, 0, true)); },
         MailVO::CLUB_STAR_MAN_10, 4},
        {"five wins: 4.5 cut down", 3, [](MailRules& t) { t.addRecords(5, rec(3)); }, MailVO::CLUB_WIN_5, 4},
        {"six matches scoring: 3.6 rounds up", 3, [](MailRules& t) { t.addRecords(6, rec(1, 1)); },
         MailVO::CLUB_GOOD_PERFORMENCE, 4},
        {"five wins: 10.5 cut down", 7, [](MailRules& t) { t.addRecords(5, rec(3)); }, MailVO::CLUB_WIN_5, 10},
        {"five wins: 7.5 cut down, not rounded", 5, [](MailRules& t) { t.addRecords(5, rec(3)); }, MailVO::CLUB_WIN_5,
         7},
        {"star man 10 times: 7.5 rounds to even", 5, [](MailRules& t) { t.addRecords(10, rec(0, 0, 0, true)); },
         MailVO::CLUB_STAR_MAN_10, 8},
        {"runner-up of a cup: 4 x 7", 7,
         [](MailRules& t) {
             // The order is draw, play, then mark the cup match as the last one played, since the
             // cup rules judge the cup of the last match. A run that loses from round 8 reaches
             // this cup's final and loses it: 4 x 7 = 28.
             t.c.drawCup(BIG_CUP);
             t.c.playCup(BIG_CUP, CupRun{8});
             t.c.playedCup(BIG_CUP);
         },
         MailVO::CUP_END_LEAGUE, 28},
        {"out in the group stage of a 32-club cup still running: ceil(3.5)", 7,
         [](MailRules& t) {
             t.c.drawCup(BIG_CUP);
             // The 4 stops the cup after its three group rounds, so the side is out while the cup
             // itself goes on. Half of 7 is 3.5, which goes up to 4.
             t.c.playCup(BIG_CUP, 4, CupRun{1});
             t.c.playedCup(BIG_CUP);
         },
         MailVO::CUP_END_LEAGUE, 4},
        {"out in the group stage of a 16-club cup: ceil(0.8 x 7)", 7,
         [](MailRules& t) {
             t.c.drawCup(SMALL_CUP);
             // Without a stopping round the cup is played to its end. 0.8 x 7 = 5.6 goes up to 6.
             t.c.playCup(SMALL_CUP, CupRun{1});
             t.c.playedCup(SMALL_CUP);
         },
         MailVO::CUP_END_LEAGUE, 6},
        {"a national cup's end pays the same way: fourth after the semi-final and the third-place match, 2 x 3", 3,
         [](MailRules& t) {
             t.vo.myNationalTeam = MY_NATION_TEAM;
             t.c.drawCup(NATIONS_CUP);
             // Losing from round 6 on means losing the semi-final and then the third-place match,
             // which leaves the side fourth.
             t.c.playCup(NATIONS_CUP, CupRun{6});
             t.c.playedCup(NATIONS_CUP);
         },
         MailVO::CUP_END_NATION, 6},
        {"best player of the year: 5 x 3", 3,
         [](MailRules& t) {
             // The best player mail needs everything at once: the league rounds behind him, a full
             // set of records, a club with 14 wins and every cup won. An empty CupRun is a cup
             // without a defeat.
             t.vo.round = LEAGUE_ROUNDS + 1;
             t.addRecords(LEAGUE_ROUNDS, rec(3, 1));
             t.c.setWins(MY_TEAM, 14);
             t.c.drawCup(SMALL_CUP);
             t.c.playCup(SMALL_CUP, CupRun{});
         },
         MailVO::BEST_PLAYER, 15},
    };
    for (const Case& k : cases) {
        // All cases fail on the same lines below, so the trace puts the case's name into the
        // message.
        SCOPED_TRACE(k.name);
        // The cases share one career, so what a case may leave behind is cleared first. The round
        // is not reset here, which is why the case that moves it stands last.
        vo.records.clear();
        vo.mails.clear();
        vo.cupStatus.clear();
        vo.myNationalTeam = 0;
        vo.myContract->salary = k.salary;
        // The last match is a league match unless the setup says otherwise, so this must come
        // before setUp: the cup cases replace it with playedCup.
        c.playedLeague();
        k.setUp(*this);
        run();
        // A run may send several mails, for example two performance mails for six scoring matches,
        // so the one under test is picked by its type.
        const MailVO* m = mail(k.type);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->awardCoins, k.coins);
        EXPECT_EQ(m->team, MY_TEAM);
        EXPECT_EQ(m->startRound, vo.round);
    }
}

TEST_F(MailRules, StreakMailsComeAtTheirExactCountOnceASeasonAndOnlyForTheClubsOwnRun) {
    c.playedLeague();
    std::vector<std::string> sent;
    for (int i = 1; i <= 4; ++i) {
        vo.records.push_back(rec(3));
        sent = run();
        // The count must be 0 after one and two wins, 1 after the third, and still 1 after the
        // fourth.
        EXPECT_EQ(count(MailVO::CLUB_WIN_3), i >= 3 ? 1 : 0) << "after win " << i;
    }
    EXPECT_TRUE(sent.empty()) << "the fourth win sends nothing";
    // A defeat ends the run of four, and three new wins bring it back to exactly 3. The count fits
    // again, so it is the mail still in the list that holds the second one back.
    vo.records.push_back(rec(0));
    for (int i = 0; i < 3; ++i) vo.records.push_back(rec(3));
    EXPECT_TRUE(run().empty()) << "a second run of three: the first mail is still in the list";
    EXPECT_EQ(mail(MailVO::CLUB_WIN_3)->id, 0);

    // Wins at the former club do not carry over.
    vo.mails.clear();
    // Two wins belong to club 5 and one to the present club, so his run here is 1 and not 3.
    vo.records = {rec(3, 0, 0, false, 5), rec(3, 0, 0, false, 5), rec(3)};
    EXPECT_TRUE(run().empty());
    vo.records.push_back(rec(3));
    vo.records.push_back(rec(3));
    // Five wins stand in a row by now, but three of them are for this club. The exact list shows
    // that the mail for five wins stayed out too.
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::CLUB_WIN_3});
}

TEST_F(MailRules, ALongScoringRunSendsEveryPerformanceMailInTurn) {
    c.playedLeague();
    std::vector<std::string> sent;
    for (int i = 1; i <= 20; ++i) {
        // Draws keep the win streak mails out of the result, so the list holds nothing but
        // performance mails. Each is noted with the match count at which it came.
        vo.records.push_back(rec(1, 0, 1));  // an assist in every match
        for (const std::string& t : run()) sent.push_back(eng::cat(i, " ", t));
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"3 CLUB_POOR_PERFORMENCE", "6 CLUB_GOOD_PERFORMENCE",
                                              "10 CLUB_GREAT_PERFORMENCE", "15 CLUB_AMAZING_PERFORMENCE",
                                              "20 CLUB_PERFECT_PERFORMENCE"}));
    // The thresholds are reached, not met exactly: a run first judged at 7 matches brings both mails.
    vo.mails.clear();
    // Seven matches pass the thresholds of 3 and 6 but not the one of 10. The win mails want an
    // exact count, so seven wins in a row bring neither the one for 3 nor the one for 5.
    vo.records.assign(7, rec(3, 1));
    EXPECT_EQ(run(), (std::vector<std::string>{MailVO::CLUB_POOR_PERFORMENCE, MailVO::CLUB_GOOD_PERFORMENCE}));
}

TEST_F(MailRules, ALosingRunIsScoldedOnlyBelowThirdPlace) {
    c.playedLeague();
    // The three defeats are there from the start, so from here on the table alone decides. Wins
    // are worth 3 points: 3 wins make 9 and 4 wins make 12.
    vo.records = {rec(0), rec(0), rec(0)};
    // Club 1 has 9 points: third behind two clubs of 12, or fourth behind three.
    c.setWins(MY_TEAM, 3);
    c.setWins(2, 4);
    c.setWins(3, 4);
    EXPECT_TRUE(run().empty()) << "third";
    // A third club on 12 points pushes his club from third to fourth. The run above sent nothing,
    // so no earlier mail stands in the way.
    c.setWins(4, 4);
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::CLUB_LOSE_3}) << "fourth";
}

TEST_F(MailRules, TheFirstSeasonGiftsComeOnceAtTheirRounds) {
    struct Case {
        const char* name;
        int season, round;
        bool history;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a new career", 1, 1, false, {MailVO::FREE_GEMS}},
        {"round 3 of the first season", 1, 3, false, {MailVO::FREE_SHOES}},
        {"round 3 with a season in the history", 1, 3, true, {}},
        {"round 3 of a later season whose history was lost", 2, 3, false, {}},
        {"round 1 of a later season", 2, 1, false, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vo.mails.clear();
        vo.season = k.season;
        vo.round = k.round;
        // The history is written for every case, an empty one included, so a season stored for one
        // case does not reach the next.
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0,
                                     k.history ? std::vector<HistroyVO>{HistroyVO{}} : std::vector<HistroyVO>{});
        EXPECT_EQ(run(HandleMailCommand::Occasion::SEASON_START), k.sent);
    }
    // The loop ends in season 2, so the first season is set up again, with an empty history. These
    // runs use the round-end occasion and show that the gifts come there as well as at a season's
    // start.
    vo.season = 1;
    vo.round = 1;
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0, {});
    vo.mails.clear();
    run();
    EXPECT_EQ(mail(MailVO::FREE_GEMS)->awardGems, 10);
    vo.round = 3;
    run();
    EXPECT_EQ(mail(MailVO::FREE_SHOES)->itemID, 6);
    EXPECT_EQ(mail(MailVO::FREE_SHOES)->freeRound, 10);
    // The round still fits the shoes, but both gifts are in the list already and neither is sent
    // twice.
    EXPECT_TRUE(run().empty());
}

TEST_F(MailRules, TheCallUpChallengeComesFromRound8OfTheFirstYear) {
    // The challenge belongs to the career's first year, so the start year is fixed here. Round 7
    // then checks the last round before it is due.
    vo.startYear = 2017;
    vo.round = 7;
    EXPECT_TRUE(run().empty());
    vo.round = 8;
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::JOIN_WC_CONDITION});
    EXPECT_EQ(mail(MailVO::JOIN_WC_CONDITION)->itemID, 200);
    EXPECT_EQ(mail(MailVO::JOIN_WC_CONDITION)->freeRound, 5);

    // Called up and in a national cup: the federation writes.
    vo.myNationalTeam = MY_NATION_TEAM;
    // The cup is drawn after the call-up is set. The one mail of this run is the federation's; the
    // challenge is in the list already and does not come again.
    c.drawCup(NATIONS_CUP);
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::JOIN_NATIONAL_TEAM});
}

TEST_F(MailRules, TheRatingRequestNeedsTwoWinsHeHelpedAndComesOncePerDevice) {
    struct Case {
        const char* name;
        int coin, energy, round;
        std::vector<RoundRecords> records;
        bool sent;
    };
    // The limits are 50 coins, 3 energy and round 6. Each of the first three cases misses one of
    // them by a single step, and the next three break one condition on the last two records.
    const Case cases[] = {
        {"coins short", 49, 3, 6, {rec(3, 1), rec(3, 0, 1)}, false},
        {"energy short", 50, 2, 6, {rec(3, 1), rec(3, 0, 1)}, false},
        {"too early", 50, 3, 5, {rec(3, 1), rec(3, 0, 1)}, false},
        {"one record only", 50, 3, 6, {rec(3, 1)}, false},
        {"the last win without his goal or assist", 50, 3, 6, {rec(3, 1), rec(3)}, false},
        {"the one before not won", 50, 3, 6, {rec(1, 1), rec(3, 1)}, false},
        {"two wins, a goal and an assist", 50, 3, 6, {rec(0), rec(3, 1), rec(3, 0, 1)}, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vo.mails.clear();
        vo.coin = k.coin;
        vo.energy = k.energy;
        vo.round = k.round;
        vo.records = k.records;
        // Comparing to a bool lets one line check both outcomes. The device's flag must follow it,
        // and since that flag outlives the mail list, the one case that sends has to stand last.
        EXPECT_EQ(run() == std::vector<std::string>{MailVO::REVIEW}, k.sent);
        EXPECT_EQ(Cookie::isReviewd(), k.sent);
    }
    EXPECT_EQ(mail(MailVO::REVIEW)->awardCoins, 300);
    // The mail is gone and all the conditions still hold, so it is the flag kept outside the
    // career that stops a second request.
    vo.mails.clear();
    EXPECT_TRUE(run().empty()) << "the device has been asked";
}

TEST_F(MailRules, TheLeagueRulesJudgeOnlyALeagueMatchAndTheCupRulesOnlyACupMatch) {
    vo.records = {rec(3, 3)};  // a hat-trick
    // The records hold a hat-trick the league rules would reward, but the last match was in the
    // cup, and this cup has not been drawn, so neither set of rules has anything to send.
    c.playedCup(SMALL_CUP);
    EXPECT_TRUE(run().empty()) << "after a cup match";
    // With no last fixture neither the league nor the cup rules have a match to judge.
    LeagueSession::instance().setEvo(nullptr);
    EXPECT_TRUE(run().empty()) << "no fixture";
    c.playedLeague();
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::CLUB_HAT_TRICK});
    EXPECT_EQ(mail(MailVO::CLUB_HAT_TRICK)->awardCoins, 3);

    // The mirror case: the cup is over, once won and once lost in the final, while the last match
    // stays a league match. A loseFrom of 0 means no defeat at all. The hat-trick mail is in the
    // list and does not come again.
    for (const CupRun& r : {CupRun{}, CupRun{6}}) {
        vo.cupStatus.clear();
        c.drawCup(SMALL_CUP);
        c.playCup(SMALL_CUP, r);
        EXPECT_TRUE(run().empty()) << "a cup " << (r.loseFrom ? "lost in the final" : "won")
                                   << ", after a league match";
    }
}

TEST_F(MailRules, OnlyTheFirstCupTheClubPlaysCanBringTheChampionMail) {
    // The order of the draws decides which cup counts as the first. The big cup is drawn first and
    // lost in its final, so winning the small one brings nothing, although its match was the last
    // played.
    c.drawCup(BIG_CUP);
    c.drawCup(SMALL_CUP);
    c.playCup(BIG_CUP, CupRun{8});
    c.playCup(SMALL_CUP, CupRun{});
    c.playedCup(SMALL_CUP);
    EXPECT_EQ(run(), std::vector<std::string>{}) << "the second cup won, the first lost in the final";

    // Now the big cup is the only one and it is won. The exact list also shows that a champion
    // does not get the mail for a cup's end on top.
    vo.cupStatus.clear();
    c.drawCup(BIG_CUP);
    c.playCup(BIG_CUP, CupRun{});
    c.playedCup(BIG_CUP);
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::CUP_CHAMPION_LEAGUE}) << "the champion gets no cup-end mail";
    EXPECT_EQ(mail(MailVO::CUP_CHAMPION_LEAGUE)->awardGems, 5);
    EXPECT_EQ(mail(MailVO::CUP_CHAMPION_LEAGUE)->awardCoins, 0);
}

TEST_F(MailRules, ACupStillRunningForTheSideOrNotHeldSendsNoCupEndMail) {
    // No cup has been drawn yet, so the last match names a cup that the career has no status for,
    // and the rules have to cope with that.
    c.playedCup(BIG_CUP);
    EXPECT_TRUE(run().empty()) << "the fixture's cup is not held this season";
    struct Case {
        const char* name;
        int cupID;
        int until;
    };
    // The number is the next round to be played. The small cup's final is round 6, so 6 leaves it
    // open. The big cup has its third-place match in round 7 and its final in round 8, so a
    // finalist at 7 is still in it.
    const Case cases[] = {
        {"in the group stage", BIG_CUP, 3},
        {"through to the last 16", BIG_CUP, 4},
        {"a finalist while the third-place match is played", BIG_CUP, 7},
        {"in the final of a cup without a third-place match", SMALL_CUP, 6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vo.cupStatus.clear();
        c.drawCup(k.cupID);
        c.playCup(k.cupID, k.until);
        c.playedCup(k.cupID);
        EXPECT_TRUE(run().empty());
    }
}

TEST_F(MailRules, TheSeasonStartRunSendsNoLeagueOrCupMailForTheOldSeasonsLastMatch) {
    // The last match was the final of a cup the club lost, and a hat-trick sits in the records.
    c.drawCup(BIG_CUP);
    c.playCup(BIG_CUP, CupRun{8});
    vo.records = {rec(3, 3)};
    c.playedCup(BIG_CUP);
    EXPECT_TRUE(run(HandleMailCommand::Occasion::SEASON_START).empty());
    // The same state at a round's end does bring the mail, so it is the occasion and not missing
    // data that kept the first run silent.
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::CUP_END_LEAGUE}) << "the same state at a round's end";
    // With a league match as the last one the hat-trick would count at a round's end. The
    // season-start run must leave this one out as well.
    c.playedLeague();
    EXPECT_TRUE(run(HandleMailCommand::Occasion::SEASON_START).empty());
}

TEST_F(MailRules, TheBestPlayerNeedsEveryCupOverAndEveryCupWon) {
    vo.round = LEAGUE_ROUNDS + 1;
    addRecords(LEAGUE_ROUNDS, rec(3, 1));
    c.setWins(MY_TEAM, 14);
    c.drawCup(SMALL_CUP);
    // Stopping at round 6 leaves the small cup's final open, while every other condition is
    // already met.
    c.playCup(SMALL_CUP, 6);
    EXPECT_EQ(mail(MailVO::BEST_PLAYER), nullptr);
    EXPECT_TRUE(run().empty()) << "the final is still to be played";
    // The small cup is now won, so the lost big cup is all that stands against the mail.
    c.playCup(SMALL_CUP, CupRun{});
    c.drawCup(BIG_CUP);
    c.playCup(BIG_CUP, CupRun{8});
    EXPECT_TRUE(run().empty()) << "a cup lost";
    // The big cup was drawn last, so this removes the lost cup and leaves the won one. The next
    // two runs then differ by a single league round.
    vo.cupStatus.pop_back();
    vo.round = LEAGUE_ROUNDS;
    EXPECT_TRUE(run().empty()) << "a league round left";
    vo.round = LEAGUE_ROUNDS + 1;
    EXPECT_EQ(run(), std::vector<std::string>{MailVO::BEST_PLAYER});
}

TEST_F(MailRules, MailsAreNumberedInTheOrderTheyCameAndTheRunSavesNothing) {
    vo.season = 1;
    vo.round = 1;
    // The counter is compared before and after, because the command may change the career but must
    // leave the saving to its caller.
    const int saves = CookieForLeague::saveRequests;
    HandleMailCommand(HandleMailCommand::Occasion::SEASON_START).excute(World::loaded(), vo);
    EXPECT_EQ(CookieForLeague::saveRequests, saves) << "the caller saves";
    ASSERT_EQ(vo.mails.size(), 1u);
    EXPECT_EQ(vo.mails[0].id, 0);
    vo.round = 3;
    run();
    ASSERT_EQ(vo.mails.size(), 2u);
    // The id is the mail's place in the list, counted on across runs, and the start round is the
    // round of the run that sent it.
    EXPECT_EQ(vo.mails[1].id, 1);
    EXPECT_EQ(vo.mails[1].startRound, 3);
    EXPECT_FALSE(vo.mails[1].readed);
    EXPECT_FALSE(vo.mails[1].awardGot);
}

TEST_F(MailRules, ANewCareerForgetsTheLastMatchOfTheCareerBefore) {
    // The session outlives a career, so without a reset the first run of the new one would judge
    // it by the old career's cup match.
    c.playedCup(BIG_CUP);
    ASSERT_TRUE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, MY_TEAM, 10000, "Ayo")));
    EXPECT_FALSE(LeagueSession::instance().evo());
    const auto& fresh = CookieForLeague::currentLeagueData();
    ASSERT_TRUE(fresh);
    // The command without an argument is used here, and the gems for a new career are the one mail
    // expected.
    HandleMailCommand().excute(World::loaded(), *fresh);
    ASSERT_EQ(fresh->mails.size(), 1u);
    EXPECT_EQ(fresh->mails[0].type, MailVO::FREE_GEMS);
}
