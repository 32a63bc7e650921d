// What each launch's session of attempts sets and what it carries on from the
// session before: every field of a used session against every factory.
#include "kickscene/AttemptSession.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

/** A session after play, every field away from its default (and away from what any launch sets). */
AttemptSession played() {
    AttemptSession s;
    s.mode = GameMode::ACADEMY;
    s.level = 9;
    s.life = 1;
    s.challengeResult = {true, true};
    s.goalNum = 7;
    s.isReplay = true;
    s.canUseForceLevel = true;
    s.retryTime = 2;
    s.hitBullEyeNum = 3;
    s.shownBullEye = true;
    s.haveBullEye = true;
    s.showBezier = true;
    s.shownArcadeNewRecord = true;
    s.trainingFromStartPage = true;
    s.dribbleLessonRetries = 2;
    s.paidGoalCoins = 40;
    s.kickSceneLoadedBefore = true;
    return s;
}

/** The session a kick launch starts from: a fresh one of its mode and level, its own level rather than
 *  forceLevel; of the session before only the kick scene's first load. */
AttemptSession kickLaunch(GameMode mode, int level) {
    AttemptSession s;
    s.mode = mode;
    s.level = level;
    s.canUseForceLevel = false;
    s.kickSceneLoadedBefore = true;
    return s;
}

struct Case {
    std::string name;
    std::function<AttemptSession(const AttemptSession&)> make;
    std::function<AttemptSession()> expected;  ///< played() with exactly what the launch sets
};

TEST(AttemptSession, EachLaunchSetsItsFieldsAndCarriesTheRest) {
    const Case cases[] = {
        // A challenge page after a training run: none of the run's goals, retries bought, bull's-eyes or
        // curve hint.
        {"challenge", [](const AttemptSession& b) { return AttemptSession::challenge(b, 21); },
         [] { return kickLaunch(GameMode::CHALLANGE, 21); }},
        {"training from the card", [](const AttemptSession& b) { return AttemptSession::training(b, false); },
         [] { return kickLaunch(GameMode::ACADEMY, 1); }},
        // Started again (the pause's retry): counted afresh, from where the run before came from.
        {"training again", [](const AttemptSession& b) { return AttemptSession::trainingAgain(b); },
         [] {
             AttemptSession s = kickLaunch(GameMode::ACADEMY, 1);
             s.trainingFromStartPage = true;
             return s;
         }},
        // A chance keeps the match's one bull's-eye and never announces a training best.
        {"league chance", [](const AttemptSession& b) { return AttemptSession::leagueChance(b); },
         [] {
             AttemptSession s = kickLaunch(GameMode::LEAGUE, 1);
             s.shownBullEye = s.haveBullEye = true;
             s.shownArcadeNewRecord = true;
             return s;
         }},
        {"event match", [](const AttemptSession& b) { return AttemptSession::eventMatch(b); },
         [] {
             AttemptSession s = played();
             s.retryTime = 0;
             s.shownBullEye = s.haveBullEye = false;
             return s;
         }},
        {"replay library", [](const AttemptSession& b) { return AttemptSession::replayLibrary(b); },
         [] {
             AttemptSession s = played();
             s.mode = GameMode::REPLAY;
             return s;
         }},
        {"instant replay", [](const AttemptSession& b) { return AttemptSession::instantReplay(b); },
         [] { return played(); }},
    };
    for (const Case& c : cases) {
        const AttemptSession made = c.make(played());
        const AttemptSession want = c.expected();
        EXPECT_TRUE(made == want) << c.name;
        // Field by field, so a failure says which one.
        EXPECT_EQ(made.mode, want.mode) << c.name;
        EXPECT_EQ(made.level, want.level) << c.name;
        EXPECT_EQ(made.life, want.life) << c.name;
        EXPECT_EQ(made.challengeResult, want.challengeResult) << c.name;
        EXPECT_EQ(made.goalNum, want.goalNum) << c.name;
        EXPECT_EQ(made.isReplay, want.isReplay) << c.name;
        EXPECT_EQ(made.canUseForceLevel, want.canUseForceLevel) << c.name;
        EXPECT_EQ(made.retryTime, want.retryTime) << c.name;
        EXPECT_EQ(made.hitBullEyeNum, want.hitBullEyeNum) << c.name;
        EXPECT_EQ(made.shownBullEye, want.shownBullEye) << c.name;
        EXPECT_EQ(made.haveBullEye, want.haveBullEye) << c.name;
        EXPECT_EQ(made.showBezier, want.showBezier) << c.name;
        EXPECT_EQ(made.shownArcadeNewRecord, want.shownArcadeNewRecord) << c.name;
        EXPECT_EQ(made.trainingFromStartPage, want.trainingFromStartPage) << c.name;
        EXPECT_EQ(made.dribbleLessonRetries, want.dribbleLessonRetries) << c.name;
        EXPECT_EQ(made.paidGoalCoins, want.paidGoalCoins) << c.name;
        EXPECT_EQ(made.kickSceneLoadedBefore, want.kickSceneLoadedBefore) << c.name;
    }
}

TEST(AttemptSession, AFactoryLeavesTheSessionBeforeAsItWas) {
    const AttemptSession before = played();
    (void)AttemptSession::leagueChance(before);
    (void)AttemptSession::training(before, false);
    EXPECT_TRUE(before == played());
}

TEST(AttemptSession, ALaunchReplacesTheCurrentSessionWhole) {
    const AttemptSession saved = AttemptSession::current();
    AttemptSession::launch(played());
    EXPECT_TRUE(AttemptSession::current() == played());
    // A training run from the start page, then a league chance: the chance counts no training
    // goals and is no training run from the start page (leaving one is for training runs).
    AttemptSession::launch(AttemptSession::training(AttemptSession::current(), true));
    AttemptSession::current().goalNum = 6;
    AttemptSession::launch(AttemptSession::leagueChance(AttemptSession::current()));
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::LEAGUE);
    EXPECT_FALSE(AttemptSession::current().trainingFromStartPage);
    AttemptSession::launch(saved);
}

}  // namespace
