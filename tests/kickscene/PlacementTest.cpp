// The shot, pass and corner placements over many seeds: every rule they are
// built from holds for every person they place, and their fixed cases.
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/LevelData.h"
#include "kickscene/Randomor.h"
#include "kickscene/placement/PlayerPosForCornor.h"
#include "kickscene/placement/PlayerPosForPass.h"
#include "kickscene/placement/PlayerPosForShoot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using eng::Vec3;

namespace {

// Builds each placement from fixed seeds and checks the resulting grids cell by cell, where a
// smaller row number is nearer the goal. Constructors fill a LevelData and keep the chosen cells,
// so most tests compare or inspect both. Where a rule is only preferred, a copy of the finished
// placement with its opponents cleared recreates the choice of the first one, and seeds with no
// suitable cell are skipped. Pass placements also draw on the current career record, which their
// fixture installs before and clears after each test.
constexpr int SEEDS = 300;

// Counted in cells, not in pitch coordinates: three columns and four rows apart give 5.
float dist(const PosGrid& a, const PosGrid& b) {
    return PosGrid::distance(a, b);
}

/** Degrees between (a - o) and (b - o) on column and row numbers. */
float angleAt(const PosGrid& o, const PosGrid& a, const PosGrid& b) {
    // Cells are not square: on the 40 by 40 grid below a column is 0.0375 wide and a row 0.018
    // deep, so an angle taken from pos would come out different.
    float ax = static_cast<float>(a.x - o.x), az = static_cast<float>(a.z - o.z);
    float bx = static_cast<float>(b.x - o.x), bz = static_cast<float>(b.z - o.z);
    // Neither a nor b may share o's cell, since a zero length makes the quotient NaN, which clamp
    // lets through.
    float c = (ax * bx + az * bz) / (std::sqrt(ax * ax + az * az) * std::sqrt(bx * bx + bz * bz));
    // Rounding can push the cosine of nearly parallel directions just past 1, where acos would
    // return NaN.
    return std::acos(std::clamp(c, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

// ---- The grid.

TEST(PosGridTest, CellCentresRowByRowAndCellDistance) {
    // Cells run along x first, so index 41 is column 1 of row 1. Centres lie half a cell inside
    // the edge: -0.75 + 0.0375 / 2 = -0.73125, and 0.08 + 0.018 / 2 = 0.089.
    auto g = PosGrid::makeGrid(-0.75f, 0.75f, 0.08f, 0.8f, 40, 40);
    ASSERT_EQ(g.size(), 1600u);
    EXPECT_EQ(g[41].x, 1);
    EXPECT_EQ(g[41].z, 1);
    EXPECT_EQ(g[41].index, 41);
    EXPECT_NEAR(g[0].pos.x, -0.73125f, 1e-6);
    EXPECT_NEAR(g[0].pos.z, 0.089f, 1e-6);
    EXPECT_NEAR(g[39].pos.x, 0.73125f, 1e-6);
    EXPECT_NEAR(g[1599].pos.z, 0.791f, 1e-6);
    EXPECT_FLOAT_EQ(PosGrid::distance(g[0], g[3 + 4 * 40]), 5.0f);
}

// ---- Shot placement.

struct ShotCase {
    // The counts are what is asked for; fewer people may be placed when no cell fits. type is one
    // of the BALL_DIS_ constants and selects the ball's band.
    int friends, enemeys, type, difficulty;
    // Keeps opponents at least five columns away from the ball's column.
    bool easy;
};

class ShotPlacement : public ::testing::TestWithParam<ShotCase> {};

// Bounds are checked against the cells really placed, while rules that depend on the request, such
// as having two team-mates, read the case.
TEST_P(ShotPlacement, EveryPlacedPersonKeepsTheRules) {
    const ShotCase c = GetParam();
    eng::Log::Capture quiet;
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) * 7919u + 1);
        LevelData d;
        PlayerPosForShoot p(c.friends, c.enemeys, d, c.type, c.difficulty, c.easy);
        const PosGrid& b = p.bGrid;
        // Ties the level data to the grids, so that the rules checked on the grids below also hold
        // for what was written to d.
        ASSERT_EQ(d.ballPos, b.pos);
        ASSERT_EQ(d.friends.size(), p.friendGrids.size());
        ASSERT_EQ(d.enemeys.size(), p.enemeyGrids.size());
        // The ball's band.
        ASSERT_LE(std::abs(b.pos.x), 0.7f);
        // A goal attempt is exempt because its row 6 has its centre at 0.197, below this band.
        if (c.type != PlayerPosForShoot::BALL_DIS_GT) {
            ASSERT_TRUE(b.pos.z > 0.25f && b.pos.z <= 0.7f);
        }
        if (c.type == PlayerPosForShoot::BALL_DIS_NEAR) {
            ASSERT_TRUE(b.pos.z <= 0.4f && std::abs(b.pos.x) <= 0.5f);
        }
        if (c.type == PlayerPosForShoot::BALL_DIS_EASY) {
            ASSERT_TRUE(b.pos.z <= 0.32f && std::abs(b.pos.x) <= 0.35f);
        }
        if (c.type == PlayerPosForShoot::BALL_DIS_FAR) {
            ASSERT_GE(b.pos.z, 0.5f);
        }
        // With nobody to pass to, the ball must start closer than the general limit of 0.7.
        if (c.type == PlayerPosForShoot::BALL_DIS_RANDOM && c.friends == 0) {
            ASSERT_LE(b.pos.z, c.difficulty >= 3 ? 0.57f : 0.47f);
        }
        // Team-mates: off the goal mouth, far from the ball and from each other, not far behind it.
        for (size_t i = 0; i < p.friendGrids.size(); ++i) {
            const PosGrid& f = p.friendGrids[i];
            ASSERT_TRUE(f.pos.z > 0.2f && f.pos.z <= 0.55f && std::abs(f.pos.x) <= 0.7f);
            ASSERT_GE(dist(f, b), 16.0f);
            // At most seven rows farther from the goal than the ball, which is 7 * 0.018 = 0.126
            // in z.
            ASSERT_LT(f.z - b.z, 8);
            // When two are requested, the first one placed must be level with the ball or nearer
            // the goal.
            if (i == 0 && c.friends >= 2) {
                ASSERT_LE(f.z, b.z);
            }
            for (size_t j = 0; j < i; ++j) ASSERT_GE(dist(f, p.friendGrids[j]), 20.0f);
        }
        // Opponents: apart, on different rows, never two level with or beyond the ball.
        for (size_t k = 0; k < p.enemeyGrids.size(); ++k) {
            const PosGrid& e = p.enemeyGrids[k];
            ASSERT_GT(dist(e, b), 5.0f);
            // Rows are 0.018 deep, so 0.2 allows eleven rows behind the ball (0.198) but not
            // twelve (0.216).
            ASSERT_LE(e.pos.z - b.pos.z, 0.2f + 1e-6f);
            for (const PosGrid& f : p.friendGrids) ASSERT_GT(dist(e, f), 8.0f);
            if (c.easy) {
                ASSERT_GE(std::abs(e.x - b.x), 5);
                ASSERT_GT(dist(e, b), 5.0f);
            }
            for (size_t j = 0; j < k; ++j) {
                const PosGrid& o = p.enemeyGrids[j];
                ASSERT_GT(dist(e, o), 5.0f);
                ASSERT_NE(e.z, o.z);
                // Rows grow away from the goal, so at most one opponent may stand level with the
                // ball or behind it; the others must be on the goal side.
                ASSERT_FALSE(e.z >= b.z && o.z >= b.z);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotPlacement,
                         ::testing::Values(ShotCase{0, 1, PlayerPosForShoot::BALL_DIS_NEAR, 1, false},
                                           ShotCase{1, 3, PlayerPosForShoot::BALL_DIS_RANDOM, 2, false},
                                           ShotCase{2, 5, PlayerPosForShoot::BALL_DIS_RANDOM, 3, false},
                                           ShotCase{0, 4, PlayerPosForShoot::BALL_DIS_RANDOM, 3, false},
                                           ShotCase{1, 3, PlayerPosForShoot::BALL_DIS_FAR, 1, false},
                                           ShotCase{1, 4, PlayerPosForShoot::BALL_DIS_EASY, 2, true},
                                           ShotCase{2, 6, PlayerPosForShoot::BALL_DIS_RANDOM, 1, false}));

// Two team-mates and five opponents are requested on purpose: this ball type has to ignore both
// counts.
TEST(ShotPlacementCases, GoalAttemptPutsTheBallOnRowSixAndNobodyElse) {
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) + 11);
        LevelData d;
        PlayerPosForShoot p(2, 5, d, PlayerPosForShoot::BALL_DIS_GT, 3, false);
        ASSERT_EQ(p.bGrid.z, 6);
        ASSERT_NEAR(d.ballPos.z, 0.197f, 1e-5);
        // Columns 12 to 27 are symmetric about the centre: -0.75 + 12.5 * 0.0375 = -0.28125, and
        // column 27 gives +0.28125.
        ASSERT_LE(std::abs(d.ballPos.x), 0.28125f + 1e-6f);
        ASSERT_TRUE(p.bGrid.x >= 12 && p.bGrid.x <= 27);
        ASSERT_TRUE(d.friends.empty());
        ASSERT_TRUE(d.enemeys.empty());
    }
}

TEST(ShotPlacementCases, OneTeamMateWithAFarBallStandsNearTheGoal) {
    int far = 0;
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) + 101);
        LevelData d;
        PlayerPosForShoot p(1, 2, d, PlayerPosForShoot::BALL_DIS_FAR, 2, false);
        // The tighter team-mate band is only owed when the ball is beyond 0.5. Skipped seeds are
        // not counted in far, and the check after the loop stops the test from passing on skips
        // alone.
        if (d.ballPos.z <= 0.5f) continue;
        ++far;
        ASSERT_EQ(d.friends.size(), 1u);
        ASSERT_GT(d.friends[0].z, 0.2f);
        ASSERT_LE(d.friends[0].z, 0.35f);
    }
    EXPECT_GT(far, SEEDS / 2);
}

TEST(ShotPlacementCases, FirstOpponentKeepsTheTeamMatesOnside) {
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) + 303);
        LevelData d;
        PlayerPosForShoot p(2, 4, d, PlayerPosForShoot::BALL_DIS_RANDOM, 2, false);
        if (p.friendGrids.empty() || p.enemeyGrids.empty()) continue;
        // Could a cell keep everyone onside when the first opponent was placed?
        PlayerPosForShoot probe = p;
        // The copy still holds the ball and the team-mates; without opponents its predicates
        // answer as they did when the first opponent was chosen.
        probe.enemeyGrids.clear();
        bool possible = std::any_of(probe.grids.begin(), probe.grids.end(), [&](const PosGrid& g) {
            return probe.isEnemeyFarToOtherPlayers(g) && probe.isAvoidOffside(g) && probe.isEnemeyFarToBall(g);
        });
        if (!possible) continue;
        // An opponent level with a team-mate or nearer the goal keeps him onside, so the first one
        // must be on no larger a row than any of them.
        for (const PosGrid& f : p.friendGrids) ASSERT_LE(p.enemeyGrids[0].z, f.z);
    }
}

TEST(ShotPlacementCases, TeamMatesThatDoNotFitAreLeftOutWithAWarningEach) {
    eng::Random::seed(5);
    eng::Log::Capture cap;
    LevelData d;
    PlayerPosForShoot p(6, 0, d, PlayerPosForShoot::BALL_DIS_RANDOM, 1, false);
    const int missing = 6 - static_cast<int>(d.friends.size());
    EXPECT_GE(missing, 3);  // team-mates 20 cells apart: the band holds two or three
    int warnings = 0;
    // Counts by exact text, so another warning would not disturb the sum; with two team-mates
    // placed, four of these are due.
    for (const std::string& w : cap.warnings())
        if (w == "no friend pos") ++warnings;
    EXPECT_EQ(warnings, missing);
}

// ---- Pass placement.

class PassPlacement : public ::testing::TestWithParam<int> {
protected:
    // The seed passed to the pass placement depends on the current career record, so one must be
    // set before any placement is built.
    void SetUp() override {
        auto rec = std::make_shared<LeagueStatusVO>();
        CookieForLeague::setCurrentLeagueData(rec);
    }
    void TearDown() override { CookieForLeague::clearCurrentLeagueData(); }
};

TEST_P(PassPlacement, BallTeamMatesAndOpponentsByDifficulty) {
    const int D = GetParam();
    const float ballLo = D == 3 ? 0.667f : 0.6075f, ballHi = D == 3 ? 0.786f : 0.727f;
    // Higher difficulty moves the team-mates' band towards the goal, and at 3 the ball's band
    // moves farther away, so passes get longer.
    const float mateLo = D == 1 ? 0.37f : D == 2 ? 0.27f : 0.2f;
    const float mateHi = D == 1 ? 0.45f : D == 2 ? 0.40f : 0.34f;
    int inZone = 0, total = 0;
    for (int seed = 0; seed < SEEDS; ++seed) {
        auto rec = CookieForLeague::currentLeagueData();
        rec->round = 1 + seed % 38;
        // The round repeats after 38 seeds, but the week count keeps growing, so seeds 0 and 38
        // share round 1 and still differ in their record.
        rec->totalWeeks = seed;
        eng::Random::seed(static_cast<uint64_t>(seed) + 17);
        LevelData d;
        PlayerPosForPass p(1 + seed % 2, 2 + seed % 4, d, D, Randomor::randomSeed(std::nullopt));
        const PosGrid& b = p.bGrid;
        ASSERT_TRUE(d.ballPos.z >= ballLo && d.ballPos.z <= ballHi) << d.ballPos.z;
        ASSERT_LE(std::abs(d.ballPos.x), 0.6f);
        ASSERT_FALSE(p.friendGrids.empty());  // the fallback always finds the main team-mate
        // The team-mate placed first stands across the centre line from the ball.
        ASSERT_TRUE(std::any_of(p.friendGrids.begin(), p.friendGrids.end(),
                                [&](const PosGrid& f) { return f.pos.x * b.pos.x < 0; }));
        if (p.friendGrids.size() == 1) {
            ASSERT_LT(p.friendGrids.front().pos.x * b.pos.x, 0.0f);
        }
        for (size_t i = 0; i < p.friendGrids.size(); ++i) {
            const PosGrid& f = p.friendGrids[i];
            ASSERT_LE(f.z, b.z);
            ++total;
            // A team-mate may fall outside the band when no cell in it fits, so hits are counted
            // rather than asserted. If all 450 requested are placed, more than 360 must lie
            // inside.
            if (f.pos.z >= mateLo - 1e-5f && f.pos.z <= mateHi + 1e-5f) ++inZone;
            if (i > 0) {
                ASSERT_GE(dist(p.friendGrids[i - 1], b), dist(f, b));
            }  // farthest first
        }
        for (size_t k = 0; k < p.enemeyGrids.size(); ++k) {
            const PosGrid& e = p.enemeyGrids[k];
            // Opponents may be at most two rows farther from the goal than the ball.
            ASSERT_LT(e.z, b.z + 3);
            ASSERT_GE(dist(e, b), 5.0f);
            for (size_t j = 0; j < k; ++j) ASSERT_GT(dist(e, p.enemeyGrids[j]), 3.0f);
        }
    }
    EXPECT_GT(inZone, total * 8 / 10);
}

TEST_P(PassPlacement, PressingOpponentKeepsItsAngleToThePassLine) {
    const int D = GetParam();
    for (int seed = 0; seed < SEEDS; ++seed) {
        CookieForLeague::currentLeagueData()->round = 1 + seed % 38;
        CookieForLeague::currentLeagueData()->totalWeeks = seed / 38;
        LevelData d;
        PlayerPosForPass p(1, 3, d, D, Randomor::randomSeed(std::nullopt));
        if (p.enemeyGrids.empty()) continue;
        PlayerPosForPass probe = p;
        // With the opponents removed, the predicates describe the choice of the first one; if no
        // cell met all three, the angle and distance below are not owed.
        probe.enemeyGrids.clear();
        bool preferred = std::any_of(probe.grids.begin(), probe.grids.end(), [&](const PosGrid& g) {
            return probe.isEnemeyFarToBall(g) && probe.isEnemeyFarToOtherPlayers(g) && probe.isStandNearBall(g);
        });
        if (!preferred) continue;
        // Only one team-mate is requested, so front() is the receiver and the angle is measured at
        // the ball, between him and the presser.
        float a = angleAt(p.bGrid, p.friendGrids.front(), p.enemeyGrids.front());
        ASSERT_LE(a, 80.0f + 1e-3f);
        // Only the lowest difficulty keeps the presser off the pass line; at 2 and 3 he may stand
        // right on it.
        if (D == 1) {
            ASSERT_GE(a, 20.0f - 1e-3f);
        }
        // Together with the five-cell minimum from the ball, this leaves a ring one cell wide.
        ASSERT_LE(dist(p.enemeyGrids.front(), p.bGrid), 6.0f);
    }
}

TEST_P(PassPlacement, SameSeedLaysOutTheSameChance) {
    const int D = GetParam();
    for (int round = 1; round <= 30; ++round) {
        CookieForLeague::currentLeagueData()->round = round;
        eng::Random::seed(1000u + static_cast<uint64_t>(round));
        LevelData a;
        PlayerPosForPass pa(2, 4, a, D, Randomor::randomSeed(std::nullopt));
        // Reseeding differently shows that ball, team-mates and presser follow from the career
        // record alone; later opponents are not compared because they may use this generator.
        eng::Random::seed(5000u + static_cast<uint64_t>(round) * 31u);  // other engine draws
        LevelData b;
        PlayerPosForPass pb(2, 4, b, D, Randomor::randomSeed(std::nullopt));
        ASSERT_EQ(a.ballPos, b.ballPos);
        ASSERT_EQ(a.friends, b.friends);
        ASSERT_FALSE(a.enemeys.empty());
        // The pressing opponent comes before any lane draw of the engine's generator.
        ASSERT_EQ(a.enemeys.front(), b.enemeys.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulty, PassPlacement, ::testing::Values(1, 2, 3));

// ---- Corner placement.

struct CornerCase {
    // False gives a ball out wide in open play instead of one on the corner spot.
    bool corner;
    int cam, friends, enemeys, difficulty;
};

class CornerPlacement : public ::testing::TestWithParam<CornerCase> {};

TEST_P(CornerPlacement, BallTeamMatesAndMarkers) {
    const CornerCase c = GetParam();
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) * 13u + 3u);
        LevelData d;
        // These are set to non-zero values first, so the checks below can tell a field the
        // placement cleared from one that was never filled.
        d.playerWallNum = 6;
        d.wind = 0.7f;
        d.windVel = {0.5f, 0, 0.5f};
        d.ballComeTime = 1;
        PlayerPosForCornor p(d, c.friends, c.enemeys, c.corner, c.cam, c.difficulty);
        // With CORNOR_RANDOM the placement picks the side itself, so the side is read from the
        // result, not from the case.
        const bool left = d.camType == CamType::LEFT_CORNOR;
        if (c.cam == PlayerPosForCornor::CORNOR_LEFT) {
            ASSERT_TRUE(left);
        }
        if (c.cam == PlayerPosForCornor::CORNOR_RIGHT) {
            ASSERT_FALSE(left);
        }
        ASSERT_EQ(d.playerWallNum, 0);
        ASSERT_EQ(d.wind, 0.0f);
        ASSERT_EQ(d.windVel, Vec3(0, 0, 0));
        if (c.corner) {
            ASSERT_EQ(d.ballPos, Vec3(left ? -0.7f : 0.7f, 0, 0.1f));
            ASSERT_TRUE(d.ballNoDribble);
            ASSERT_EQ(d.ballComeTime, 0.0f);
        } else {
            ASSERT_TRUE(std::abs(d.ballPos.x) >= 0.55f && std::abs(d.ballPos.x) <= 0.72f);
            // The factor folds both sides into one check: a left ball at -0.6 gives -0.6, and a
            // right ball at 0.6 gives -0.6 too.
            ASSERT_LT(d.ballPos.x * (left ? 1.0f : -1.0f), 0.0f);
            ASSERT_TRUE(d.ballPos.z >= 0.15f && d.ballPos.z <= 0.8f);
            // A waiting ball keeps the come time the generator gave it.
            if (d.ballNoDribble) {
                ASSERT_EQ(d.ballComeTime, 1.0f);
            }
        }
        ASSERT_FALSE(p.friendGrids.empty());
        // For a left corner at x = -0.7, a lone team-mate must stand from -0.1 to below 0.35, and
        // with two requested each from -0.2 to below 0.45.
        const float gap = c.friends < 2 ? 0.6f : 0.5f, limit = c.friends < 2 ? 0.35f : 0.45f;
        for (size_t i = 0; i < p.friendGrids.size(); ++i) {
            const PosGrid& f = p.friendGrids[i];
            ASSERT_TRUE(f.pos.z >= 0.2f && f.pos.z <= 0.8f);
            ASSERT_GE(std::abs(f.pos.x - d.ballPos.x), gap - 1e-6f);
            if (left) {
                ASSERT_TRUE(f.pos.x > d.ballPos.x && f.pos.x < limit);
            } else {
                ASSERT_TRUE(f.pos.x < d.ballPos.x && f.pos.x > -limit);
            }
            if (i > 0) {
                ASSERT_LE(dist(p.friendGrids[i - 1], p.bGrid), dist(f, p.bGrid));
            }  // nearest first
            for (size_t j = 0; j < i; ++j) {
                // Both gaps are required at once, so no two team-mates share a row or a column.
                ASSERT_GE(std::abs(f.z - p.friendGrids[j].z), 3);
                ASSERT_GE(std::abs(f.x - p.friendGrids[j].x), 2);
            }
        }
        for (size_t k = 0; k < p.enemeyGrids.size(); ++k) {
            const PosGrid& e = p.enemeyGrids[k];
            ASSERT_GE(dist(e, p.bGrid), 5.0f);
            // No opponent shares a column with a team-mate, nor with another opponent below.
            for (const PosGrid& f : p.friendGrids) ASSERT_NE(e.x, f.x);
            for (size_t j = 0; j < k; ++j) {
                ASSERT_NE(e.x, p.enemeyGrids[j].x);
                ASSERT_GE(std::abs(e.z - p.enemeyGrids[j].z), 3);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerPlacement,
                         ::testing::Values(CornerCase{true, PlayerPosForCornor::CORNOR_LEFT, 1, 3, 1},
                                           CornerCase{true, PlayerPosForCornor::CORNOR_RIGHT, 2, 5, 3},
                                           CornerCase{true, PlayerPosForCornor::CORNOR_RANDOM, 2, 4, 2},
                                           CornerCase{false, PlayerPosForCornor::CORNOR_RANDOM, 1, 4, 2}));

TEST(CornerPlacementCases, PassBlockerStandsBesideTheNearestTeamMateByDifficulty) {
    for (int D = 1; D <= 3; ++D) {
        int seen = 0;
        for (int seed = 0; seed < SEEDS; ++seed) {
            eng::Random::seed(static_cast<uint64_t>(seed) + 77u);
            LevelData d;
            PlayerPosForCornor p(d, 1, 3, true, PlayerPosForCornor::CORNOR_LEFT, D);
            PlayerPosForCornor probe = p;
            probe.enemeyGrids.clear();
            bool preferred = std::any_of(probe.grids.begin(), probe.grids.end(), [&](const PosGrid& g) {
                return probe.isEnemeyFarToBall(g) && probe.isEnemeyFarToOtherPlayers(g) && probe.isBlockPass(g);
            });
            // Seeds where no cell could block the pass are left out, as the blocker then stands
            // elsewhere; more than 100 of the 300 must remain for each difficulty.
            if (!preferred) continue;
            ++seen;
            // Marking tightens with difficulty: with the nearest team-mate in column 25, the
            // blocker is in column 22 at 1, 23 at 2 and 24 at 3.
            const int c = D == 3 ? 1 : D == 2 ? 2 : 3;
            // The left corner's ball is left of centre: the blocker stands towards it.
            ASSERT_EQ(p.enemeyGrids[0].x, p.friendGrids[0].x - c);
        }
        EXPECT_GT(seen, SEEDS / 3) << D;
    }
}

TEST(CornerPlacementCases, FourthOpponentStandsBeyondTheTeamMatesOnlyWithTwo) {
    int beyond = 0, seen = 0;
    for (int seed = 0; seed < SEEDS; ++seed) {
        eng::Random::seed(static_cast<uint64_t>(seed) + 999u);
        LevelData d;
        PlayerPosForCornor p(d, 2, 4, true, PlayerPosForCornor::CORNOR_RIGHT, 2);
        // Either list can come out short, and index 3 below needs four opponents actually placed.
        if (p.friendGrids.size() < 2 || p.enemeyGrids.size() < 4) continue;
        ++seen;
        if (p.isBehindEnemey(p.enemeyGrids[3])) ++beyond;
    }
    ASSERT_GT(seen, 0);
    // Only a majority is demanded, because no probe sorts out the seeds where no cell beyond the
    // team-mates was free.
    EXPECT_GT(beyond, seen / 2);
}
