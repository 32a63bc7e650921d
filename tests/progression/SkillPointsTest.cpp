// Spending skill points on a career record of the test's own, with no screen and no current career:
// a point adds five up to the top, a skill at its top or an unknown one keeps the point free, no free
// point changes nothing, and the hint of the next skills moves round 0..4.

#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "progression/SkillPoints.h"

#include <gtest/gtest.h>

namespace {

struct SkillPointsRules : ::testing::Test {
    LeagueStatusVO career;
    /** A career at a level with the skills given (power, spin, drop, volly, dribble). */
    void at(int level, int power, int spin = 0, int drop = 0, int volly = 0, int dribble = 0) {
        career = LeagueStatusVO();
        career.exp = 0;
        while (ExpUtil::getLevel(career.exp) < level) ++career.exp;
        career.skill.power = power;
        career.skill.spin = spin;
        career.skill.drop = drop;
        career.skill.volly = volly;
        career.skill.dribble = dribble;
        career.lastAddSKillDex = 4;
    }
};

TEST_F(SkillPointsRules, APointAddsFiveUpToTheTop) {
    struct Case {
        const char* what;
        int level, power, dex;
        SkillPoints::Outcome outcome;
        int value;  // the skill after
    } cases[] = {
        {"a free point on power", 3, 0, 0, SkillPoints::Outcome::Added, 5},
        {"capped at the top", 30, 97, 0, SkillPoints::Outcome::Added, 100},
        {"at the top", 30, 100, 0, SkillPoints::Outcome::AtTop, 100},
        {"no such skill", 3, 0, 5, SkillPoints::Outcome::AtTop, 0},
        {"no free point (level 1)", 1, 0, 0, SkillPoints::Outcome::NoPoints, 0},
        {"points all spent", 2, 5, 0, SkillPoints::Outcome::NoPoints, 5},
    };
    for (const Case& c : cases) {
        at(c.level, c.power);
        const int freeBefore = SkillPoints::freePoints(career);
        const SkillPoints::Result r = SkillPoints::add(career, c.dex);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.value, c.value) << c.what;
        EXPECT_EQ(SkillPoints::value(career, c.dex), c.value) << c.what;
        EXPECT_EQ(career.lastAddSKillDex, r.added() ? 0 : 4) << c.what << ": the hint wraps from 4 to 0";
        if (r.added() && c.value - c.power == SkillPoints::STEP) {
            EXPECT_EQ(SkillPoints::freePoints(career), freeBefore - 1) << c.what;
        }
    }
}

TEST_F(SkillPointsRules, EachIndexIsItsOwnSkillAndAllFullNeedsAllFive) {
    at(100, 0);
    for (int dex = 0; dex < SkillPoints::COUNT; ++dex) ASSERT_TRUE(SkillPoints::add(career, dex).added()) << dex;
    EXPECT_EQ(career.skill.power, 5);
    EXPECT_EQ(career.skill.spin, 5);
    EXPECT_EQ(career.skill.drop, 5);
    EXPECT_EQ(career.skill.volly, 5);
    EXPECT_EQ(career.skill.dribble, 5);
    at(100, 100, 100, 100, 100, 95);
    EXPECT_FALSE(SkillPoints::allFull(career));
    career.skill.dribble = 100;
    EXPECT_TRUE(SkillPoints::allFull(career));
}

}  // namespace
