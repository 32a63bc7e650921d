// The live match's debug buttons: a forced win, loss or draw of the user's side with the skip's
// figures, and the jump to the last minutes; off outside development runs.

#include "engine/core/Random.h"

#include "core/GameConfig.h"
#include "debug/SKipMatch.h"
#include "matchday/MatchViewFixture.h"

using namespace matchview;

// Forces results through the live match's debug component and reads what it leaves in the
// simulator. The development flag is set before the base set-up and cleared after the base
// tear-down, so the view lives wholly under it and later tests find it off. Each check opens a
// fixture, calls one skip on the view's component, then looks at the score, the half and the
// clock.
class SkipButtons : public MatchView {
protected:
    void SetUp() override {
        GameConfig::DEV_BUILD = true;
        MatchView::SetUp();
    }
    void TearDown() override {
        MatchView::TearDown();
        GameConfig::DEV_BUILD = false;
    }
    SKipMatch* skip() { return view->getComponent<SKipMatch>(); }
};

TEST_F(SkipButtons, ForcedResultsOfEitherSideWithTheSkipFigures) {
    enum Kind { Win, Lose, Draw };
    const struct {
        Kind kind;
        bool userHome;
    } cases[] = {{Win, true}, {Win, false}, {Lose, true}, {Lose, false}, {Draw, true}, {Draw, false}};
    for (const auto& k : cases) {
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " home " << k.userHome << " seed " << seed);
            eng::Random::seed(seed);
            // The user plays as team1 in league(1, 2) and as team2 in league(2, 1). A 3:1 win for
            // him is thus team1Goals 3 at home but team2Goals 3 away, which is why the goals are
            // picked by userHome.
            open(k.userHome ? league(1, 2) : league(2, 1));
            ASSERT_NE(skip(), nullptr);
            switch (k.kind) {
                case Win:
                    skip()->skipWin();
                    break;
                case Lose:
                    skip()->skipLose();
                    break;
                case Draw:
                    skip()->skipDraw();
                    break;
            }
            const MatchResult& r = *sim->result;
            const int mine = k.userHome ? r.team1Goals : r.team2Goals;
            const int other = k.userHome ? r.team2Goals : r.team1Goals;
            if (k.kind == Win) {
                EXPECT_TRUE(mine >= 2 && mine <= 4 && other <= 1) << mine << ":" << other;
            } else if (k.kind == Lose) {
                EXPECT_TRUE(other >= 2 && other <= 4 && mine <= 1) << mine << ":" << other;
            } else {
                EXPECT_TRUE(mine == other && mine <= 3) << mine << ":" << other;
            }
            EXPECT_EQ(r.playerGoals, 2);
            EXPECT_LE(r.playerAssist, 5);
            EXPECT_LE(r.dribbleSucess, 2);
            EXPECT_LE(r.passSucess, 2);
            EXPECT_FALSE(sim->isFirstHalf()) << "the match was ended";
            EXPECT_EQ(sim->currentTime(), MatchSimulator::TOTAL_TIME);
            // Six cases by eight seeds open 48 matches in one test, so each view goes before the
            // next is opened.
            eng::Object::destroy(&view->object());
            h.step(2);
        }
    }
}

TEST_F(SkipButtons, TheLastMinutesAndTheRowOutsideDevelopmentRuns) {
    open(league(1, 2));
    skip()->skipToLastMinutes();
    EXPECT_FALSE(sim->isFirstHalf());
    EXPECT_EQ(sim->currentTime(), MatchSimulator::TOTAL_TIME);
    EXPECT_TRUE(view->object().find("Panel/debugSkip")->activeSelf());
    eng::Object::destroy(&view->object());
    h.step(2);
    GameConfig::DEV_BUILD = false;
    // The flag is already off when this second view opens. The component is still on it, but
    // disabled, and its row is hidden.
    open(league(1, 2));
    EXPECT_FALSE(view->object().find("Panel/debugSkip")->activeSelf());
    EXPECT_FALSE(skip()->enabled());
}
