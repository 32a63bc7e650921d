// The back key through the career scene's real screens, one press each: over
// the hub, the tables screen and a row's team card, the card closes alone;
// then the tables screen goes back to the hub; then the hub asks to quit, and
// the alert closes alone. The kit picker over the hub closes alone too.
#include "engine/ui/Text.h"

#include "StandingsFixture.h"
#include "StandingsWorld.h"
#include "core/LM.h"
#include "core/ui/Alert.h"
#include "kickscene/scene/kits/ChooseKitView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/LeagueLeaderBoardRender.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/TeamInfoView.h"

#include <gtest/gtest.h>

using namespace standings;

namespace {

struct CareerSceneBackKey : testing::Test {
    eng::test::Harness h;
    Season season{h};
    /** A new career's hub, up and settled. */
    bool openHub() {
        if (!season.ok) return false;
        h.loadScene("LeagueScene");
        if (!season.waitHub()) return false;
        h.runFor(1.0f);
        return true;
    }
};

std::string alertText() {
    eng::Object* t = Alert::instance ? Alert::instance->object().find("Panel/Text") : nullptr;
    auto* text = t ? t->getComponent<eng::ui::Text>() : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace

TEST_F(CareerSceneBackKey, EachPressClosesOnlyTheTopmostScreen) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(season.tap(LeagueMainView::instance->object(), "Panel/btns/leaderBoardBtn"));
    ASSERT_TRUE(season.stepUntil([] { return find<LeagueLeaderboardView>() != nullptr; }, 200));
    h.runFor(1.5f);
    eng::Weak<LeagueAndCupInfoView> frame(find<LeagueAndCupInfoView>());
    ASSERT_TRUE(frame);
    std::vector<LeagueLeaderBoardRender*> rows =
        rowsOf<LeagueLeaderBoardRender>(*find<LeagueLeaderboardView>()->object().find("mask/list"));
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(season.tap(rows[0]->object(), "Panel"));
    h.runFor(1.0f);
    eng::Weak<TeamInfoView> card(find<TeamInfoView>());
    ASSERT_TRUE(card);

    h.key(eng::Key::Escape);
    h.runFor(1.5f);
    EXPECT_FALSE(card) << "the card closed";
    ASSERT_TRUE(frame) << "the tables screen under it stays";
    EXPECT_FALSE(LeagueMainView::instance);

    h.key(eng::Key::Escape);
    ASSERT_TRUE(season.waitHub()) << "the tables screen went back to the hub";
    EXPECT_FALSE(frame);
    h.runFor(1.0f);

    // The hub asks in its own words, and asks again on each later press: the alert's cancel (by the back
    // key or its button) leaves the hub's back key armed.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        h.key(eng::Key::Escape);
        h.step(2);
        ASSERT_TRUE(Alert::instance) << "the hub asks whether to quit the career";
        EXPECT_EQ(alertText(), LM::getText("quitCareerAlert"));
        if (round == 1)
            Alert::instance->onCancel();
        else
            h.key(eng::Key::Escape);
        h.runFor(1.0f);
        EXPECT_FALSE(Alert::instance);
        EXPECT_TRUE(LeagueMainView::instance) << "the alert closed alone";
        EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    }
}

TEST_F(CareerSceneBackKey, TheKitPickerOverTheHubClosesAlone) {
    ASSERT_TRUE(openHub());
    ASSERT_TRUE(season.tap(LeagueMainView::instance->object(), "Panel/nextMatch/info/LeagueKitsView"));
    eng::Weak<ChooseKitView> picker(ChooseKitView::instance.get());
    ASSERT_TRUE(picker);
    ASSERT_TRUE(season.stepUntil([&] { return picker && picker->getComponent<eng::ui::Canvas>()->inputEnabled; }, 300));

    h.key(eng::Key::Escape);
    h.runFor(2.0f);
    EXPECT_FALSE(picker) << "the picker closed";
    EXPECT_FALSE(Alert::instance) << "the hub under it did not ask to quit";
    ASSERT_TRUE(season.waitHub());
    h.runFor(0.5f);
    h.key(eng::Key::Escape);
    h.step(2);
    EXPECT_TRUE(Alert::instance) << "back on the hub, the key is the hub's again";
}
