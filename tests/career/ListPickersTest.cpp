// The league-and-team picker: the career's leagues only, one league unfolded at a time, a club
// confirmed and answered as its id 0.75 s after the close, and none when closed without a choice.

#include "engine/ui/Text.h"

#include "../matchday/MatchDayDriver.h"
#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/LeageueWithTeamRender.h"
#include "core/data/LeagueConfProxy.h"
#include "core/ui/Alert.h"
#include "core/ui/SimpleVList.h"

#include <gtest/gtest.h>

// Drives the picker inside a complete match day, calling the handlers of its rows and view
// directly. Each test loads the league scene and calls open(), whose callback stores the latest
// answer and counts the calls. The count is needed because an answer of none looks the same as no
// answer yet.
struct ListPickers : testing::Test {
    eng::test::Harness h;
    matchday::MatchDay day{h};
    std::optional<std::string> answer;
    int answers = 0;

    ChooseLeagueAndTeamView* open() {
        ChooseLeagueAndTeamView* v = ChooseLeagueAndTeamView::create([this](const std::optional<std::string>& a) {
            answer = a;
            ++answers;
        });
        h.runFor(1.0f);
        return v;
    }
    std::vector<LeageueWithTeamRender*> leagues(ChooseLeagueAndTeamView& v) {
        return v.object().getComponentsInChildren<LeageueWithTeamRender>(false);
    }
};

TEST_F(ListPickers, TheCareersLeaguesOneUnfoldedAtATimeAndAClubAnswered) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    h.runFor(0.5f);
    // Dropping the last league leaves entries 0 and 1, which the steps below unfold, at their
    // places. The picker must then list one row fewer.
    const std::string dropped = day.vo().teamsStatus.entries().back().first;  // a league the career lacks
    day.vo().teamsStatus.erase(dropped);
    ChooseLeagueAndTeamView* v = open();
    ASSERT_NE(v, nullptr);
    std::vector<LeageueWithTeamRender*> rows = leagues(*v);
    ASSERT_EQ(rows.size(), day.vo().teamsStatus.size());
    // Rows are compared by position, so the order of teamsStatus counts as well as its content.
    // Later steps rely on this when they pair rows[1] with entries()[1].
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ((*rows[i]->dataAs<LeagueVOPtr>())->index, day.vo().teamsStatus.entries()[i].first);
    // A folded row's arrow points right, at what it unfolds (it turns down as the clubs unfold).
    auto arrow = [](LeageueWithTeamRender& r) {
        return r.object().find("league/arrow")->getComponent<eng::ui::Text>()->text();
    };
    EXPECT_EQ(arrow(*rows[0]), ">");
    rows[0]->onClickRender();
    h.step(2);
    EXPECT_TRUE(rows[0]->_showTeams);
    rows[1]->onClickRender();
    h.step(2);
    EXPECT_FALSE(rows[0]->_showTeams) << "unfolding a second league folds the first";
    EXPECT_TRUE(rows[1]->_showTeams);
    auto* teams = rows[1]->object().find("teams")->getComponent<SimpleVList>();
    ASSERT_EQ(teams->getRenderNum(), static_cast<int>(day.vo().teamsStatus.entries()[1].second.size()));
    // The club comes from the league that is unfolded at this point.
    const int club = day.vo().teamsStatus.entries()[1].second.front().id;
    v->onSelectTeamOrLeague(std::to_string(club));
    h.step();
    ASSERT_TRUE(Alert::instance) << "a club is confirmed first";
    Alert::instance->onOk();
    // The two waits stand on either side of the 0.75 s delay: nothing at 0.7 s, one answer at 0.8
    // s.
    h.runFor(0.7f);
    EXPECT_EQ(answers, 0) << "the answer follows the close";
    h.runFor(0.1f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::to_string(club));
}

TEST_F(ListPickers, ClosingWithoutAChoiceAnswersNone) {
    ASSERT_TRUE(day.ok);
    h.loadScene("LeagueScene");
    h.runFor(0.5f);
    // The seed proves that the callback wrote none, since the optional would otherwise be empty
    // from the start.
    answer = "x";
    ChooseLeagueAndTeamView* v = open();
    v->onClose();
    h.runFor(0.8f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(eng::Object::findObjectOfType<ChooseLeagueAndTeamView>());
}
