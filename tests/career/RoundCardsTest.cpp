// The round's news card and the match-star card: what they show, when they
// step aside, the experience of the star, and the way on to the hub.

#include "CareerScreensFixture.h"
#include "career/MatchStarAward.h"
#include "career/NewsLangConfig.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/LeagueNewsView.h"
#include "career/ui/MatchStarView.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"

#include <gtest/gtest.h>

namespace {

using careerscreens::shown;
using careerscreens::text;

struct RoundCards : careerscreens::Season {
    void SetUp() override {
        Season::SetUp();
        vo.round = 4;
        NewsLangConfig::instance().reset();
    }
    // Makes a match between teams 13 and 14 the session's current one. Either a cup id or a league
    // index is set, never both, and that is what tells the two kinds apart.
    void played(bool cup) {
        auto e = std::make_shared<EncounterVO>();
        e->team1 = 13;
        e->team2 = 14;
        if (cup)
            e->cupID = 1;
        else
            e->leagueIndex = "1_2";
        LeagueSession::instance().setEvo(e);
    }
};

TEST_F(RoundCards, TheNewsCardShowsALineAfterALeagueMatchAndStepsAsideAfterACup) {
    RoundRecords r;
    r.myTeam = 13;
    r.opponentTeam = 14;
    r.points = 3;
    r.playerGoals = 2;
    r.myTeamGoals = 3;
    // Three records agree with round 4 from SetUp, the round still to come.
    vo.records = {r, r, r};
    played(false);
    LeagueNewsView* v = LeagueNewsView::create();
    ASSERT_TRUE(v);
    h.runFor(1.0f);
    const std::string line = text(v->object(), "Panel/Text");
    EXPECT_FALSE(line.empty());
    // A '#' left in the text would be a placeholder that was not filled.
    EXPECT_EQ(line.find('#'), std::string::npos) << line;
    EXPECT_TRUE(shown(v->object(), "Panel/bottom"));
    // The second close stands for a repeated tap and must not upset the way on to the hub.
    v->close();
    v->close();
    h.runFor(1.0f);
    EXPECT_TRUE(LeagueMainView::instance) << "no skill point waits: the hub";
    // The first hub has to be gone before the cup case, or the last check would pass on the old
    // one.
    eng::Object::destroy(&LeagueMainView::instance->object());
    h.step();

    played(true);
    LeagueNewsView::create();
    h.runFor(0.5f);
    EXPECT_TRUE(eng::Object::findObjectsOfType<LeagueNewsView>().empty()) << "no news after a cup match";
    EXPECT_TRUE(LeagueMainView::instance);
}

TEST_F(RoundCards, TheMatchStarCardNamesTheMatchAndPaysItsExperienceOnce) {
    RoundRecords r;
    r.myTeam = 13;
    r.opponentTeam = 14;
    // Away, his team 13 stands second on the card, so his 2 goals are in s2Txt and the opponent's
    // 1 is in s1Txt.
    r.isHome = false;
    r.myTeamGoals = 2;
    r.opponentGoals = 1;
    vo.records = {r};
    r.isStarMan = true;
    // The list holds copies, so the changed record has to be stored again for the card to see the
    // star.
    vo.records = {r};
    played(false);
    // Starting from zero lets the later check show a single payment: paying on both closes would
    // give twice the amount.
    vo.exp = 0;
    vo.myPlayerName = "Ayo";
    // Read before the card opens. With round 4 to come, the card names round 3, the one just
    // played.
    const int round = vo.round;
    MatchStarView* v = MatchStarView::create();
    ASSERT_TRUE(v);
    h.step();
    const std::string match = text(v->object(), "Panel/matchTxt");
    EXPECT_NE(match.find(LM::getText("round_", round - 1)), std::string::npos) << match;
    h.runFor(1.0f);
    EXPECT_EQ(text(v->object(), "Panel/t2Txt"), TeamsConfigProxy::instance().nameOf(13, &vo))
        << "the user's side played away";
    EXPECT_EQ(text(v->object(), "Panel/s2Txt"), "2");
    EXPECT_EQ(text(v->object(), "Panel/s1Txt"), "1");
    EXPECT_EQ(text(v->object(), "Panel/starTxt"), LM::getText("manOfMatch") + " - Ayo");
    v->close();
    v->close();
    h.runFor(1.0f);
    EXPECT_EQ(vo.exp, MatchStarAward::getExpByMan(World::loaded(), vo));
    EXPECT_FALSE(MatchStarView::instance);
    EXPECT_TRUE(LeagueMainView::instance) << "then the hub";

    vo.records.back().isStarMan = false;
    EXPECT_FALSE(MatchStarView::create()) << "not the star: no card";
}

}  // namespace
