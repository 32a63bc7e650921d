// The training run's levels: the generator's bands (seeded), the played-in
// ball and the wind on about half the levels that allow them, one object per
// level until a reset, the ball changing sides, the set-ups no run plays, and
// every band set up in the kick scene.
#include "TrainingRunFixture.h"
#include "kickscene/AttemptSession.h"

namespace training_test {

// ------------------------------------------------------------------ the level generator

TEST_F(TrainingRun, LevelsGrowHarderByBand) {
    TrainingLevels levels;
    struct Band {
        int from, to;
        int wallMin, wallMax;
        bool keeper, wind;
    } bands[] = {{1, 3, 0, 0, false, false},   {4, 6, 2, 3, false, false},  {7, 9, 0, 0, true, false},
                 {10, 12, 1, 2, true, true},   {13, 15, 3, 4, true, true},  {16, 40, 6, 8, true, true},
                 {100, 102, 6, 8, true, true}, {149, 150, 6, 8, true, true}};
    // The seed is set before the reset and the first level is asked for, so a failure traced to a
    // seed and level can be run again with the same draws.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        eng::Random::seed(seed);
        AcademyLevelManager::reset(levels);
        // The bands cover levels 1 to 40 without a gap, then sample 100 to 102 and 149 to 150,
        // where the depth no longer grows. Levels are asked for in rising order, so each one's
        // draws follow those of the levels before it.
        for (const Band& b : bands)
            for (int level = b.from; level <= b.to; ++level) {
                SCOPED_TRACE(::testing::Message() << "seed " << seed << " level " << level);
                const LevelData& d = *AcademyLevelManager::getLevelData(levels, level);
                EXPECT_EQ(d.level, level);
                EXPECT_GE(d.playerWallNum, b.wallMin);
                EXPECT_LE(d.playerWallNum, b.wallMax);
                EXPECT_EQ(d.haveKeeper, b.keeper);
                // The table's wind flag means that wind may blow, not that it must: a calm level
                // passes in a windy band, but any push fails in the others.
                if (!b.wind) {
                    EXPECT_EQ(d.windVel, eng::Vec3());
                }
                if (level < 20) {
                    EXPECT_EQ(d.kickType, KickType::FREEKICK);
                }
                // The ball's depth rises in a straight line and stops at level 100: level 1 gives
                // 0.2535, level 50 gives 0.425, and levels 100 and 150 both give 0.6.
                const float depth = 0.25f + 0.35f * std::min(level / 100.0f, 1.0f);
                // The 0.05 is the random spread allowed on either side of that depth; the 1e-5
                // only absorbs float rounding at its edges.
                EXPECT_NEAR(d.ballPos.z, depth, 0.05f + 1e-5f);
                EXPECT_LE(std::fabs(d.ballPos.x), 0.45f);
                EXPECT_EQ(d.keeperDis, 2.5f);
                EXPECT_TRUE(d.bullEye);
                EXPECT_TRUE(d.useModel);
                EXPECT_GE(d.groundID, 1);
                EXPECT_LE(d.groundID, 4);
                if (level == 1) {
                    EXPECT_EQ(d.camType, CamType::FORWARD);
                }
            }
        // Both ends of the ramp are pinned again as plain numbers, so they hold even if the
        // formula in the loop is edited along with the generator.
        const LevelData& first = *AcademyLevelManager::getLevelData(levels, 1);
        EXPECT_NEAR(first.ballPos.z, 0.2535f, 0.05f + 1e-5f);
        EXPECT_NEAR(AcademyLevelManager::getLevelData(levels, 100)->ballPos.z, 0.6f, 0.05f + 1e-5f);
    }
}

TEST_F(TrainingRun, PlayedInBallsAndWindOnAboutHalfTheLevelsThatAllowThem) {
    TrainingLevels made;
    int normal = 0, windy = 0, playedIn = 0, levels = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random::seed(seed * 7919);
        AcademyLevelManager::reset(made);
        EXPECT_EQ(AcademyLevelManager::getLevelData(made, 19)->kickType, KickType::FREEKICK);
        // Twenty seeds of a hundred levels make 2000 samples, counted in the loop header as the
        // divisor for the shares below.
        for (int level = 20; level < 120; ++level, ++levels) {
            const LevelData& d = *AcademyLevelManager::getLevelData(made, level);
            if (d.kickType == KickType::NORMAL) {
                ++normal;
                EXPECT_EQ(d.ballComeTime, 1);
                EXPECT_TRUE(d.ballNoDribble);
            } else {
                EXPECT_EQ(d.kickType, KickType::FREEKICK);
                EXPECT_EQ(d.ballComeTime, 0);
            }
            // Counted from the arrival time rather than the kick type, so comparing it with the
            // other count at the end shows that the two fields agree.
            playedIn += d.ballComeTime > 0;
            if (d.windVel.sqrMagnitude() > 0) {
                // Only levels with a push are checked against the strength: a drawn strength of
                // 0.5 must give 0.6 m/s, all of it horizontal.
                ++windy;
                // The push grows with the drawn strength: 0.2 m/s at least, 1 m/s at most.
                EXPECT_NEAR(d.windVel.magnitude(), 0.8f * d.wind + 0.2f, 1e-4f);
                EXPECT_EQ(d.windVel.y, 0);
            }
        }
    }
    // The margin accepts 900 to 1100 of the 2000 levels. Independent even draws have a standard
    // deviation of about 22, so this is over four deviations wide, and the fixed seeds make the
    // result repeat.
    EXPECT_NEAR(static_cast<float>(normal) / levels, 0.5f, 0.05f);
    EXPECT_EQ(playedIn, normal);
    EXPECT_NEAR(static_cast<float>(windy) / levels, 0.5f, 0.05f);
}

TEST_F(TrainingRun, OneObjectPerLevelUntilResetAndTheBallSwitchesSides) {
    TrainingLevels levels;
    eng::Random::seed(5);
    AcademyLevelManager::reset(levels);
    LevelData* a = AcademyLevelManager::getLevelData(levels, 6);
    EXPECT_EQ(AcademyLevelManager::getLevelData(levels, 6), a) << "set-up, outcome and target read one situation";
    AcademyLevelManager::reset(levels);
    LevelData* b = AcademyLevelManager::getLevelData(levels, 6);
    // The comparison of addresses is sound because the first object is still alive here, so the
    // new one can't have been given its memory.
    EXPECT_NE(b, a) << "a lost attempt draws its level afresh";
    EXPECT_EQ(a->level, 6) << "the forgotten level stays readable for the scene still playing it";
    // Levels made one after the other lie on opposite sides of the goal's centre line, across resets too.
    std::vector<float> xs;
    // Three runs of twelve levels go into one list, so entries 11 and 12, and 23 and 24, are
    // neighbours made on either side of a reset.
    for (int run = 0; run < 3; ++run) {
        AcademyLevelManager::reset(levels);
        for (int level = 1; level <= 12; ++level)
            xs.push_back(AcademyLevelManager::getLevelData(levels, level)->ballPos.x);
    }
    // A product of zero or less means opposite signs, or a ball exactly on the centre line, which
    // passes too.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i - 1] * xs[i], 0.0f) << i;
}

TEST_F(TrainingRun, SetUpsNoRunPlays) {
    eng::Random::seed(11);
    struct Pass {
        int level;
        float h;
    } passes[] = {{0, 0.15f}, {20, 0.225f}, {40, 0.3f}, {90, 0.3f}};
    // Ball and teammate lie equally far from depth 0.5: at level 20 about 0.725 and 0.275. The
    // distance grows up to level 40 and is the same at 90.
    for (const Pass& p : passes) {
        for (int i = 0; i < 20; ++i) {
            LevelData d;
            AcademyLevelManager::setPassData(d, p.level);
            ASSERT_EQ(d.kickType, KickType::PASS);
            // This must stop the test on failure, since the first friend is read just below.
            ASSERT_EQ(d.friends.size(), 1u);
            EXPECT_NEAR(d.ballPos.z, 0.5f + p.h, 0.05f + 1e-5f) << p.level;
            EXPECT_NEAR(d.friends[0].z, 0.5f - p.h, 0.05f + 1e-5f) << p.level;
            EXPECT_LE(std::fabs(d.ballPos.x), 0.65f);
            EXPECT_GE(d.playerWallNum, 4);
            EXPECT_LE(d.playerWallNum, 7);
            EXPECT_FALSE(d.bullEye);
            if (p.level < 10) {
                EXPECT_EQ(d.ballComeTime, 0);
            }
        }
    }
    career->round = 6;
    struct Dribble {
        int level;
        size_t defenders;
    } dribbles[] = {{0, 2}, {14, 2}, {15, 3}, {45, 5}, {300, 5}};
    // The expected counts fit two defenders plus one per fifteen levels, capped at five: 14 gives
    // 2, 15 gives 3, 45 gives 5, and 300 stays at 5.
    for (const Dribble& c : dribbles) {
        LevelData d;
        // Set to true first, so the check below proves that the set-up clears it.
        d.haveKeeper = true;
        AcademyLevelManager::setDribbleData(d, c.level, career.get());
        EXPECT_EQ(d.kickType, KickType::DRIBBLE);
        EXPECT_EQ(d.enemeys.size(), c.defenders) << c.level;
        EXPECT_FALSE(d.haveKeeper);
        EXPECT_EQ(d.groundID, 3) << "round 6";
        EXPECT_GE(d.ballPos.z, 0.7f);
        EXPECT_LE(d.ballPos.z, 0.8f);
    }
    LevelData award;
    // The record and the session start with values an award kick must not keep, so each check
    // below sees a real change and not a default.
    award.playerWallNum = 5;
    award.enemeys = {{0, 0, 0.3f}};
    AttemptSession::current().hitBullEyeNum = 3;
    AttemptSession::current().showBezier = false;
    AcademyLevelManager::setAwardData(award);
    EXPECT_TRUE(award.isNormal());
    EXPECT_EQ(award.camType, CamType::FORWARD);
    EXPECT_EQ(award.forwardCamType, ForwardCamType::MIDDLE);
    EXPECT_EQ(award.playerWallNum, 0);
    EXPECT_TRUE(award.enemeys.empty());
    EXPECT_FALSE(award.bullEye);
    EXPECT_TRUE(award.showBezier);
    EXPECT_TRUE(AttemptSession::current().showBezier);
    EXPECT_EQ(AttemptSession::current().hitBullEyeNum, 0);
    AttemptSession::current().showBezier = false;
    LevelData corner;
    corner.playerWallNum = 4;
    AcademyLevelManager::setCornorData(corner, 30);
    EXPECT_EQ(corner.playerWallNum, 4) << "corners have no training set-up";
}

TEST_F(TrainingRun, ShortFreeKicksPlayWithTheirWholeWallBetweenBallAndGoal) {
    // These are the session's own levels, not a local set as in the tests above, because the
    // loaded scene is compared with the records drawn here.
    TrainingLevels& levels = AttemptSession::current().trainingLevels;
    // Levels 4 to 15 lie 8 to 10 m out, where a wall 9.15 m from the ball would stand past the goal line:
    // over many runs, every level with a wall shows all its dummies, each between the ball and the goal
    // and in front of the line, whichever camera and side the level drew.
    int levelsWithWalls = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed)
        for (int level = 4; level <= 15; ++level) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " level " << level);
            // The level stays below 100, so every pair gets its own seed, from 104 to 615, and
            // each case can be repeated without those before it.
            eng::Random::seed(seed * 100 + static_cast<uint64_t>(level));
            AttemptSession::current().mode = GameMode::ACADEMY;
            AttemptSession::current().canUseForceLevel = false;
            AttemptSession::current().level = level;
            AttemptSession::current().resetLife();
            AcademyLevelManager::reset(levels);
            const LevelData* d = AcademyLevelManager::getLevelData(levels, level);
            // Levels 7 to 9 have no wall, so there is nothing to measure and the scene load is
            // spared.
            if (d->playerWallNum == 0) continue;
            ++levelsWithWalls;
            h.loadScene("KickScene");
            h.step(2);
            const eng::Vec3 ball = KickSceneObjects::ball()->transform().position();
            const eng::Vec3 goal = KickSceneObjects::door()->transform().position();
            const std::vector<PlayerModel*> dummies = Object::findObjectsOfType<PlayerModel>();
            EXPECT_EQ(static_cast<int>(dummies.size()), d->playerWallNum);
            for (PlayerModel* m : dummies) {
                const eng::Vec3 at = m->transform().position();
                // World z grows from the ball towards the goal. Each dummy must stand more than 3
                // m past the ball and over half a metre short of the goal; its sideways place is
                // not checked.
                EXPECT_GT(at.z, ball.z + 3) << "in front of the ball";
                EXPECT_LT(at.z, goal.z - 0.5f) << "in front of the goal line";
            }
        }
    // Nine of the twelve levels have a wall, which gives 54 cases over six seeds; the bound keeps
    // the test from passing because nearly everything was skipped.
    EXPECT_GT(levelsWithWalls, 40);
}

TEST_F(TrainingRun, EveryBandSetsUpInTheKickScene) {
    TrainingLevels& made = AttemptSession::current().trainingLevels;
    // One level of each band, the played-in ball and the wind forced on the later ones.
    const int levels[] = {1, 5, 8, 11, 14, 18, 25, 60, 120};
    for (int level : levels) {
        SCOPED_TRACE(level);
        eng::Random::seed(static_cast<uint64_t>(level));
        AttemptSession::current().mode = GameMode::ACADEMY;
        AttemptSession::current().canUseForceLevel = false;
        AttemptSession::current().level = level;
        AttemptSession::current().resetLife();
        AcademyLevelManager::reset(made);
        LevelData* d = AcademyLevelManager::getLevelData(made, level);
        // The change is made in place before the scene loads. It lasts because the same object is
        // handed out until the next reset, so a reset after this point would lose it.
        if (level >= 20) {
            d->kickType = KickType::NORMAL;
            d->ballComeTime = 1;
        }
        // Capture starts before the load so that warnings from the set-up itself are caught, and
        // each level gets a fresh log.
        eng::Log::Capture log;
        h.loadScene("KickScene");
        ASSERT_TRUE(h.runUntil([] { return AttemptDriver::canAim(); }, 8)) << "the kicker is ready for the user";
        GameSession* s = AttemptDriver::session();
        EXPECT_EQ(KickSceneObjects::keeper() != nullptr, d->haveKeeper);
        ASSERT_NE(s, nullptr);
        // The wall of dummies stands whole: 9.15 m out, or nearer on the short early kicks, where that
        // would be past the goal line.
        const int dummies = static_cast<int>(Object::findObjectsOfType<PlayerModel>().size());
        EXPECT_EQ(dummies, d->playerWallNum);
        // Finding the prefix at position 0 means the warning starts with it; any other warning
        // fails and is printed.
        for (const std::string& w : log.warnings())
            EXPECT_EQ(w.rfind("event list:", 0), 0u) << w;  // the list's download is refused here, nothing else warns
    }
}

}  // namespace training_test
