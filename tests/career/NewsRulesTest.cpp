// The round-end news: which headlines fit the player's form after a league match, how one is drawn,
// how it is filled, and the experience of a man-of-the-match award.

#include "engine/core/Random.h"

#include "CareerRulesFixture.h"
#include "career/MatchStarAward.h"
#include "career/NewsLangConfig.h"
#include "core/LM.h"
#include "core/data/LeagueConfProxy.h"

#include <gtest/gtest.h>
#include <set>

using namespace careerrules;

namespace {

// The news table is one instance shared by the whole process, so the line drawn last survives from
// test to test. `vo` is a reference into `c`, so what a test writes there is what the news rules
// read.
struct NewsRules : ::testing::Test {
    Career c;
    LeagueStatusVO& vo = c.vo;
    NewsLangConfig& news = NewsLangConfig::instance();

    // The league match comes before the draws because after a cup match, or with no match set, a
    // draw returns nothing and leaves lastID as it was.
    void SetUp() override {
        news.reset();
        c.playedLeague();
        // Forget the line an earlier test drew: with one candidate the draws alternate it and none.
        vo.records.clear();
        // Two draws are enough. If the last line was 3, the first draw gives 1 and the second
        // gives none, which sets lastID to -1; if it was 1, a single draw does it.
        for (int i = 0; i < 2 && news.lastID() != -1; ++i) news.getEnableNews(World::loaded(), vo);
    }
    // Keeps the order getCandidates returns, so the comparisons below check the order of the ids
    // as well as the ids.
    std::vector<int> candidates() const {
        std::vector<int> ids;
        for (const NewsWithPriority& n : news.getCandidates(World::loaded(), vo)) ids.push_back(n.id);
        return ids;
    }
    std::string english(int id) { return news.getStrByID(World::loaded(), id, vo).value_or("none"); }
};

}  // namespace

TEST_F(NewsRules, TheHeadlinesThatFitTheSeasonSoFar) {
    struct Case {
        const char* name;
        std::vector<RoundRecords> records;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"before any match", {}, {1}},
        {"a first win with his goal", {rec(3, 1)}, {2, 3, 20, 26}},
        {"a first win with a hat-trick and an assist", {rec(3, 3, 1)}, {2, 3, 5, 20, 26, 29}},
        {"a first win without his goal", {rec(3)}, {100, 112}},
        {"a goalless draw after a draw", {rec(1), rec(1)}, {103, 104, 110, 116, 118}},
        {"a defeat after two wins, a goal in each", {rec(3, 1), rec(3, 1), rec(0, 1)}, {6, 102}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        vo.records = k.records;
        // The round is the one about to be played, one more than the matches on record: two
        // records give round 3.
        vo.round = static_cast<int>(k.records.size()) + 1;
        EXPECT_EQ(candidates(), k.ids);
    }
    // Of the four lines that fit a first win with his goal, 2 alone is high priority.
    vo.records = {rec(3, 1)};
    for (const NewsWithPriority& n : news.getCandidates(World::loaded(), vo))
        EXPECT_EQ(n.highPriority, n.id == 2) << n.id;
}

TEST_F(NewsRules, AFirstMatchsHighPriorityLineIsDrawnAlone) {
    vo.round = 2;
    vo.records = {rec(3, 2, 1)};
    EXPECT_EQ(news.getEnableNews(World::loaded(), vo), news.getStrByID(World::loaded(), 2, vo));
    EXPECT_EQ(news.lastID(), 2);
    // Both 100 and 112 fit this record, yet 100 is expected with no seed set.
    vo.records = {rec(3)};
    news.getEnableNews(World::loaded(), vo);
    EXPECT_EQ(news.lastID(), 100);
}

TEST_F(NewsRules, TheLineDrawnLastIsNeverDrawnNextAndEveryOtherCanBe) {
    vo.round = 2;
    vo.records = {rec(3, 1)};  // candidates 2 (high), 3, 20, 26
    std::set<int> seen;
    int last = -1;
    // Seeding before each draw makes the run repeatable while still varying the pick. SetUp left
    // lastID at -1, so nothing is barred from the first draw. Once 2 has been drawn it is out of
    // the next draw, which gives 3, 20 and 26 their turn.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        eng::Random::seed(seed);
        ASSERT_TRUE(news.getEnableNews(World::loaded(), vo));
        EXPECT_NE(news.lastID(), last);
        last = news.lastID();
        seen.insert(last);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 20, 26})) << "the pool's last candidate is drawn too";

    // With one candidate, drawn last time: no line, and it may come the time after.
    vo.records.clear();
    // None of the four lines above is 1, so the sole candidate is free to be drawn first. The
    // draws then go 1, none, 1.
    vo.round = 1;
    ASSERT_TRUE(news.getEnableNews(World::loaded(), vo));
    EXPECT_EQ(news.lastID(), 1);
    EXPECT_EQ(news.getEnableNews(World::loaded(), vo), std::nullopt);
    EXPECT_EQ(news.lastID(), -1);
    EXPECT_TRUE(news.getEnableNews(World::loaded(), vo));
}

TEST_F(NewsRules, NoLineAfterACupMatchAndTheLastLineIsKept) {
    vo.records = {rec(3, 1)};
    news.getEnableNews(World::loaded(), vo);
    const int last = news.lastID();
    // The records still hold a win with his goal, which has headlines to offer, so it is the kind
    // of match alone that silences the news.
    c.playedCup(SMALL_CUP);
    EXPECT_EQ(news.getEnableNews(World::loaded(), vo), std::nullopt);
    EXPECT_EQ(news.lastID(), last);
    LeagueSession::instance().setEvo(nullptr);
    EXPECT_EQ(news.getEnableNews(World::loaded(), vo), std::nullopt);
}

TEST_F(NewsRules, HeadlinesAreFilledInOnePassFromTheCareer) {
    vo.round = 8;
    vo.records.assign(7, rec(3, 1));
    // "#ag# goals in #r# rounds: #p# is scoring at a frightening rate"
    EXPECT_EQ(english(10), "7 goals in 7 rounds: Ayo is scoring at a frightening rate");
    // Before any match the opponent is nobody and nothing of a match is named.
    vo.records.clear();
    vo.round = 1;
    // The name has the shape of a placeholder. If filling ran again over its own output, the name
    // would be replaced too.
    vo.myPlayerName = "#0#";
    EXPECT_EQ(english(1), "New season, new dreams: #0#, 17, is ready to lead the line for T1")
        << "a typed name is shown as typed";
    EXPECT_EQ(english(999), "none");
}

TEST_F(NewsRules, ALanguageSwitchReadsTheHeadlinesAgain) {
    const std::string en = english(1);
    LM::setCURRENT_LANG(2);
    const std::string cn = english(1);
    // The language is global, so it goes back to 1 before the checks that expect the first text
    // again. No reset was needed for the second language to show.
    LM::setCURRENT_LANG(1);
    EXPECT_NE(cn, en);
    news.reset();
    // A reset only drops the headlines; the next lookup loads them.
    EXPECT_FALSE(news.loaded());
    EXPECT_EQ(english(1), en);
    EXPECT_TRUE(news.loaded());
}

TEST_F(NewsRules, TheManOfTheMatchEarnsExperienceByTheLeaguesWeightAndTheBoost) {
    auto boost = std::make_shared<BoostVO>();
    boost->expBoost = 0.25f;
    LeagueSession::instance().expBoost = boost;
    struct Case {
        int difficulty, exp;
    };
    // a = ceil(5 k); a + round(a / 4): 15 + 3.75 -> 19; 10 + 2.5 -> 12 (a half to even); 5 + 1.25 -> 6.
    for (const Case& k : {Case{3, 19}, Case{2, 12}, Case{1, 6}}) {
        // Each pass replaces the league's configuration, because the difficulty is the weight k in
        // the formula above.
        LeagueConfProxy::loadFromText(
            "<Leagues>" + worldfixture::league(LEAGUE, 8, LEAGUE_ROUNDS, 2, "", "", 0, 0, k.difficulty) + "</Leagues>");
        EXPECT_EQ(MatchStarAward::getExpByMan(World::loaded(), vo), k.exp) << "difficulty " << k.difficulty;
    }
    // The league still has difficulty 1 from the last pass, so a default boost leaves the plain 5
    // instead of 6.
    LeagueSession::instance().expBoost = std::make_shared<const BoostVO>();
    EXPECT_EQ(MatchStarAward::getExpByMan(World::loaded(), vo), 5);
}
