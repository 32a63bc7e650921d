// The keeper's and the opponents' numbers by mode, opponent strength,
// league difficulty, season, round and score.
#include "engine/core/Random.h"

#include "ai/scene/AbilityUtil.h"
#include "kickscene/GameMode.h"

#include <gtest/gtest.h>

namespace {

AbilityInputs league(float a, int difficulty = 1, int season = 2, int round = 12) {
    AbilityInputs in;
    in.mode = static_cast<int>(GameMode::LEAGUE);
    in.a = a;
    in.haveCareer = true;
    in.season = season;
    in.round = round;
    in.leagueDifficulty = difficulty;
    in.haveSimulator = true;
    return in;
}

AbilityInputs challenge() {
    AbilityInputs in;
    in.mode = static_cast<int>(GameMode::CHALLANGE);
    return in;
}

/** reactDelay over many draws: its least and greatest value. */
std::pair<float, float> delayRange(const InitKeeperAbility& k) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 400; ++i) {
        float d = k.reactDelay();
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo, hi};
}

}  // namespace

TEST(KeeperAbility, ReactionDelayByDifficultyAndStrength) {
    eng::Random::seed(7);
    struct Case {
        const char* name;
        AbilityInputs in;
        float lo, hi;  // the delay's range over draws
    } cases[] = {
        // Top league against the strongest: Lerp(0.43, 0.1, 0.99) = 0.103, plus up to 0.2.
        {"top league, strongest", league(0.99f, 3), 0.1033f, 0.3033f},
        // ... against the weakest: 0.364, plus up to 0.2.
        {"top league, weakest", league(0.2f, 3), 0.364f, 0.564f},
        // Lowest league: base 0.65.
        {"bottom league", league(0.2f, 1), 0.54f, 0.74f},
        // Outside league play: 0.65, plus up to 0.2.
        {"challenge", challenge(), 0.65f, 0.85f},
    };
    for (const Case& c : cases) {
        auto [lo, hi] = delayRange(InitKeeperAbility(c.in));
        EXPECT_NEAR(lo, c.lo, 0.01f) << c.name;
        EXPECT_NEAR(hi, c.hi, 0.01f) << c.name;
    }
}

TEST(KeeperAbility, FreeKickCornerAndRemoteMultiplier) {
    eng::Random::seed(3);
    // A free kick in season 1, round 3: x 1.2 x 1.2; 0.54 x 1.44 = 0.7776 lies above the base: no addition.
    AbilityInputs fk = league(0.2f, 1, 1, 3);
    fk.isFreeKick = true;
    EXPECT_NEAR(InitKeeperAbility(fk).reactDelay(), 0.7776f, 1e-4f);
    // ... against the strongest in the top league the result is below 0.35: redrawn in 0.1..0.35, then
    // (at most the base 0.43) up to 0.2 more.
    AbilityInputs fk2 = league(0.99f, 3, 1, 3);
    fk2.isFreeKick = true;
    auto [lo, hi] = delayRange(InitKeeperAbility(fk2));
    EXPECT_GE(lo, 0.1f);
    EXPECT_LE(hi, 0.55f);
    EXPECT_GT(hi - lo, 0.3f);
    // A corner: x 0.35, and the addition applies while still at most the base.
    AbilityInputs corner = challenge();
    corner.isCornor = true;
    auto [clo, chi] = delayRange(InitKeeperAbility(corner));
    EXPECT_NEAR(clo, 0.2275f, 0.01f);
    EXPECT_NEAR(chi, 0.4275f, 0.01f);
    // The remote multiplier 2 lifts the delay above the base, which suppresses the addition.
    AbilityInputs slow = challenge();
    slow.keeperReactMultiper = 2;
    EXPECT_FLOAT_EQ(InitKeeperAbility(slow).reactDelay(), 1.3f);
}

TEST(KeeperAbility, ScoreFactors) {
    struct Case {
        const char* name;
        int season, round, L;
        float keeper, opponent;
    } cases[] = {
        {"leading by 3 from round 4", 1, 4, 3, 0.6f, 0.6f},
        {"leading by 2", 3, 1, 2, 0.75f, 0.75f},
        {"leading by 1", 2, 9, 1, 0.85f, 0.85f},
        {"level", 2, 9, 0, 1.0f, 1.0f},
        {"trailing by 2 early", 1, 5, -2, 1.35f, 1.0f},
        {"trailing by 1 early", 2, 8, -1, 1.2f, 1.0f},
        {"trailing by 2 late", 3, 20, -2, 1.0f, 1.0f},
        {"leading by 2 in round 2 of season 1", 1, 2, 2, 1.0f, 0.75f},
    };
    for (const Case& c : cases) {
        AbilityInputs in = league(0.5f, 1, c.season, c.round);
        in.haveResult = true;
        in.L = c.L;
        EXPECT_FLOAT_EQ(InitKeeperAbility(in).harderRatio(), c.keeper) << c.name;
        EXPECT_FLOAT_EQ(InitEnemeyPlayerAbility(in).harderRatio(), c.opponent) << c.name;
    }
    AbilityInputs noResult = league(0.5f);
    noResult.L = 3;
    EXPECT_FLOAT_EQ(InitKeeperAbility(noResult).harderRatio(), 1);
    AbilityInputs other = challenge();
    other.haveResult = true;
    other.L = 3;
    EXPECT_FLOAT_EQ(InitKeeperAbility(other).harderRatio(), 1);
}

TEST(KeeperAbility, SpeedsReachAndCatchStrength) {
    eng::Random::seed(11);
    InitKeeperAbility weak(league(0.2f)), none(challenge());
    EXPECT_NEAR(weak.maxRunSpd(), 3.57f, 1e-4f);
    EXPECT_NEAR(weak.maxJumpSpd(), 5.7f, 1e-4f);
    EXPECT_FLOAT_EQ(none.maxRunSpd(), 3.4f);
    EXPECT_FLOAT_EQ(none.maxJumpSpd(), 6.0f);
    EXPECT_FLOAT_EQ(none.reactDis(), 12.5f);
    // Early in the first season the reach follows the round: (round + 9) / 2.2 within 5..9.
    EXPECT_FLOAT_EQ(InitKeeperAbility(league(0.9f, 1, 1, 1)).reactDis(), 5.0f);
    EXPECT_NEAR(InitKeeperAbility(league(0.9f, 1, 1, 10)).reactDis(), 19 / 2.2f, 1e-4f);
    for (int i = 0; i < 50; ++i) {
        float r = InitKeeperAbility(league(0.99f)).reactDis();
        EXPECT_GE(r, 9);
        EXPECT_LE(r, 16);
        float h = InitKeeperAbility(league(0.5f)).holdBallSpd();
        EXPECT_GE(h, 23 * 0.8f - 1e-3f);
        EXPECT_LE(h, 23 * 1.2f + 1e-3f);
    }
    AbilityInputs training;
    training.mode = static_cast<int>(GameMode::ACADEMY);
    training.g = 0.01f;
    EXPECT_NEAR(InitKeeperAbility(training).maxRunSpd(), 3.4085f, 1e-4f);
}

TEST(OpponentAbility, ReactionSpeedAndTackles) {
    InitEnemeyPlayerAbility early(league(0.9f, 1, 1, 6)), later(league(0.5f, 1, 1, 7)), none(challenge());
    EXPECT_FLOAT_EQ(early.reactTime(), 1.125f);
    EXPECT_NEAR(later.reactTime(), 0.45f, 1e-4f);
    EXPECT_FLOAT_EQ(none.reactTime(), 0.75f);
    EXPECT_NEAR(later.taclePassReactDis(), 6.5f, 1e-4f);
    EXPECT_NEAR(later.maxSpd(), 4.4f, 1e-4f);
    EXPECT_FLOAT_EQ(none.maxSpd(), 4);
    EXPECT_NEAR(InitEnemeyPlayerAbility(league(0.99f)).slideTackeRatio(), 0.594f, 1e-4f);
    EXPECT_FLOAT_EQ(InitEnemeyPlayerAbility(league(0.2f)).slideTackeRatio(), 0.2f);
    EXPECT_FLOAT_EQ(none.slideTackeRatio(), 0.5f);  // no simulator
    EXPECT_NEAR(later.collideBallNoReactTime(), 0.575f, 1e-4f);
}

TEST(DribbleAbility, SliderZoneFollowsTheCareerInEveryMode) {
    AbilityInputs ch = challenge();
    ch.haveCareer = true;
    ch.season = 1;
    ch.round = 5;
    EXPECT_FLOAT_EQ(InitDribblingAIAiblity(ch).goodRatio(), 0.18f);
    EXPECT_FLOAT_EQ(InitDribblingAIAiblity(ch).slowRatio(), 0.3f);
    ch.round = 6;
    EXPECT_FLOAT_EQ(InitDribblingAIAiblity(ch).goodRatio(), 0.13f);
    AbilityInputs lg = league(0.5f, 1, 1, 8);
    lg.dribbleRatio = 0.5f;
    EXPECT_NEAR(InitDribblingAIAiblity(lg).goodRatio(), 0.105f, 1e-4f);
    EXPECT_NEAR(InitDribblingAIAiblity(lg).slowRatio(), 0.375f, 1e-4f);
}
