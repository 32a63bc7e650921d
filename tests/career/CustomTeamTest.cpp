// The club and kit editor: an empty field is marked and nothing is kept, OK keeps the names and shows
// them wherever the club is named, reset brings the club's own back and is saved, cancel keeps nothing.

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include "../matchday/MatchDayDriver.h"
#include "career/ui/CustomTeamView.h"
#include "career/ui/MoreView.h"
#include "core/data/TeamsConfigProxy.h"

#include <gtest/gtest.h>

// Drives the club editor in a running league scene and checks what is left in the career in memory
// and in the saved slot. SetUp brings up the hub and then removes it, so the editor opens alone.
// Each test opens the editor, types into fields by object path and calls its handlers directly. It
// then lets time run, because closing and saving take several frames.
struct CustomTeam : testing::Test {
    eng::test::Harness h;
    matchday::MatchDay day{h};

    void SetUp() override {
        ASSERT_TRUE(day.ok);
        h.loadScene("LeagueScene");
        ASSERT_TRUE(day.waitHub());
        eng::Object::destroy(&LeagueMainView::instance->object());
        h.step();
    }
    CustomTeamView* open() {
        CustomTeamView* v = CustomTeamView::create();
        h.runFor(1.0f);
        return v;
    }
    static void type(CustomTeamView& v, const std::string& path, const std::string& text) {
        v.object().find(path)->getComponent<eng::ui::InputField>()->setText(text);
    }
    // Reads the career back from storage, apart from the one in memory that day.vo() gives, so a
    // test can tell a change kept from a change saved.
    std::shared_ptr<LeagueStatusVO> saved() {
        return CookieForLeague::getLeagueData(CookieForLeague::current_league_name);
    }
};

TEST_F(CustomTeam, AnEmptyFieldIsMarkedAndOKKeepsTheNamesEverywhere) {
    LeagueStatusVO& c = day.vo();
    const std::string clubName = TeamsConfigProxy::instance().getTeamVOByID(c.myTeam, &c)->name;
    CustomTeamView* v = open();
    ASSERT_NE(v, nullptr);
    auto* club = v->object().find("Panel/teamName")->getComponent<eng::ui::InputField>();
    EXPECT_EQ(club->text(), clubName);
    type(*v, "Panel/f2", "");
    // A field holding only spaces counts as empty, just like the cleared one above.
    type(*v, "Panel/m1", "   ");
    v->onOk();
    h.runFor(0.5f);
    EXPECT_TRUE(eng::Object::findObjectOfType<CustomTeamView>()) << "the editor stays";
    EXPECT_EQ(v->object().find("Panel/f2")->getComponent<eng::ui::Image>()->color, v->disableColor);
    EXPECT_EQ(v->object().find("Panel/m1")->getComponent<eng::ui::Image>()->color, v->disableColor);
    EXPECT_EQ(v->object().find("Panel/f1")->getComponent<eng::ui::Image>()->color, v->enableColor);
    EXPECT_EQ(c.customTeamVO.teamID, 0) << "nothing kept";

    // The markup is dropped when the name is kept, so this reads back as "Ayo FC".
    type(*v, "Panel/teamName", "<b>Ayo</b> FC");
    // Field numbers start at 1 and the list at 0, so f2 ends up in attackPlayers[1].
    type(*v, "Panel/f2", "Pele");
    type(*v, "Panel/m1", "Zico");
    v->onOk();
    h.runFor(1.2f);
    EXPECT_FALSE(eng::Object::findObjectOfType<CustomTeamView>());
    EXPECT_TRUE(eng::Object::findObjectOfType<MoreView>()) << "back to the more menu";
    EXPECT_EQ(c.customTeamVO.teamID, c.myTeam);
    EXPECT_EQ(TeamsConfigProxy::instance().getTeamVOByID(c.myTeam, &c)->name, "Ayo FC");
    EXPECT_EQ(TeamsConfigProxy::instance().getTeamVOByID(c.myTeam, &c)->attackPlayers[1], "Pele");
    // The stored copy is read only once the game is idle, as the save may still be going on when
    // the editor closes.
    ASSERT_TRUE(day.stepUntil(matchday::MatchDay::idle, 600));
    EXPECT_EQ(saved()->customTeamVO.name, "Ayo FC") << "saved as the editor closed";
}

TEST_F(CustomTeam, ResetBringsTheClubsOwnBackAndCancelKeepsNothing) {
    LeagueStatusVO& c = day.vo();
    const std::string clubName = TeamsConfigProxy::instance().getTeamVOByID(c.myTeam, &c)->name;
    c.customTeamVO = CustomTeamVO{c.myTeam, "Renamed", 5, {"A", "B"}, {"C", "D"}};
    CustomTeamView* v = open();
    EXPECT_EQ(v->object().find("Panel/teamName")->getComponent<eng::ui::InputField>()->text(), "Renamed");
    v->reset();
    EXPECT_EQ(v->object().find("Panel/teamName")->getComponent<eng::ui::InputField>()->text(), clubName);
    EXPECT_EQ(c.customTeamVO, CustomTeamVO{});
    // Cancel drops typed text but does not undo a reset, so the cleared record is what gets saved.
    v->onCancel();
    h.runFor(1.2f);
    ASSERT_TRUE(day.stepUntil(matchday::MatchDay::idle, 600));
    EXPECT_EQ(saved()->customTeamVO, CustomTeamVO{}) << "the reset is saved";

    // Relies on the first cancel having led back to the more menu, since the result is
    // dereferenced unchecked.
    eng::Object::destroy(&eng::Object::findObjectOfType<MoreView>()->object());
    v = open();
    type(*v, "Panel/teamName", "Not kept");
    v->onCancel();
    h.runFor(1.2f);
    EXPECT_EQ(TeamsConfigProxy::instance().getTeamVOByID(c.myTeam, &c)->name, clubName);
}
