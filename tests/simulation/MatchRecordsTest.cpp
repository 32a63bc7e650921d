// The match result's comparisons from either side and the man-of-the-match rule.

#include "core/career/MatchResult.h"

#include <gtest/gtest.h>

namespace {

// Builds results by hand and checks the verdicts they give, without running a match. The helper
// fixes the sides as team 4 at home and team 9 away, so a comparison can be asked for either side
// or for an id that is neither. The man-of-the-match cases fill the scorer and assister lists
// directly, because that rule reads player indexes and not the score.
MatchResult score(int g1, int g2, int pen1 = 0, int pen2 = 0) {
    MatchResult r;
    r.team1 = 4;
    r.team2 = 9;
    r.team1Goals = g1;
    r.team2Goals = g2;
    r.team1PenGoals = pen1;
    r.team2PenGoals = pen2;
    return r;
}

}  // namespace

TEST(MatchResult, ComparesFromTheNamedSideAndAnyOtherIdAsTheAwaySide) {
    struct Case {
        MatchResult r;
        int team;
        bool win, lose, draw;
    };
    // Exactly one verdict is true in each row. Id 77 gets team2's answer, so it loses the 2-1 and
    // wins the 0-3. A 1-1 with a 4-3 shoot-out is a win for 4, not a draw.
    const Case cases[] = {
        {score(1, 1), 4, false, false, true},
        {score(1, 1), 9, false, false, true},
        {score(2, 1), 4, true, false, false},
        {score(2, 1), 9, false, true, false},
        {score(2, 1), 77, false, true, false},  // neither side: answered for team2
        {score(0, 3), 77, true, false, false},
        {score(1, 1, 4, 3), 4, true, false, false},  // shoot-out goals count
        {score(1, 1, 4, 3), 9, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.team1Goals << "-" << c.r.team2Goals << " for " << c.team);
        EXPECT_EQ(c.r.isWin(c.team), c.win);
        EXPECT_EQ(c.r.isLose(c.team), c.lose);
        EXPECT_EQ(c.r.isDraw(c.team), c.draw);
    }
}

TEST(MatchResult, NewResultIsEmptyWithNoGroup) {
    MatchResult r;
    // Group is -1 when there is none, so it cannot be mistaken for a group numbered 0.
    EXPECT_EQ(r.group, -1);
    EXPECT_TRUE(r.team1GoalPlayers.empty() && r.team2AssitsPlayers.empty());
    EXPECT_EQ(r.team1Goals + r.team2Goals + r.playerGoals + r.usedGems, 0);
}

TEST(MatchResult, ManOfTheMatchAgainstTheBestComputerPlayer) {
    struct Case {
        const char* name;
        std::vector<int> goals1, assists1, goals2, assists2;
        int playerGoals, playerAssist;
        bool expected;
    };
    // A goal weighs 2 and an assist 1, and the user needs at least the best computer player's
    // total. Two goals by attacker 0 make 4 against the user's 2 + 1 = 3, so he loses. With nobody
    // on the sheet it is 0 against 0, and the tie is his.
    const Case cases[] = {
        {"one computer goal v the user's assist", {}, {}, {0}, {}, 0, 1, false},
        {"one computer goal v the user's goal (a tie goes to him)", {}, {}, {0}, {}, 1, 0, true},
        {"nobody scored or assisted", {}, {}, {}, {}, 0, 0, true},
        // Attacker 1 and midfielder 1 of one side share a key: 2 + 1 = 3 beats the user's 2.
        {"goal and assist of one index add up", {1}, {1}, {}, {}, 1, 0, false},
        {"the same index on the other side is another player", {1}, {}, {}, {1}, 1, 0, true},
        {"two goals of one attacker", {}, {}, {0, 0}, {}, 1, 1, false},
    };
    for (const Case& c : cases) {
        MatchResult r;
        r.team1GoalPlayers = c.goals1;
        r.team1AssitsPlayers = c.assists1;
        r.team2GoalPlayers = c.goals2;
        r.team2AssitsPlayers = c.assists2;
        r.playerGoals = c.playerGoals;
        r.playerAssist = c.playerAssist;
        EXPECT_EQ(r.isManOfMatch(), c.expected) << c.name;
    }
}
