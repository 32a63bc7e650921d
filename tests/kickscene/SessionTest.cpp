// The session of attempts, its per-kick flags and the repeatable random source.
#include "engine/core/Time.h"

#include "KickFixture.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/Randomor.h"
#include "kickscene/scene/ChanceSeed.h"
#include "services/GMTTimer.h"

using namespace eng;

namespace {

class SessionTest : public KickFixture {
protected:
    GameSession* makeSession(int forceLevel = -1) {
        return Object::create("GameSession")->addComponent<GameSession>(forceLevel);
    }
};

TEST_F(SessionTest, LifeClampsAndCallsEveryListenerOncePerWrite) {
    GameSession* s = makeSession();
    struct Case {
        int write, stored;
    } cases[] = {{5, 3}, {-1, 0}, {2, 2}, {2, 2}};
    int calls = 0;
    s->onLifeChangeHander.add([&] { ++calls; });
    int n = 0;
    for (const Case& c : cases) {
        s->setLife(c.write);
        EXPECT_EQ(s->life(), c.stored) << c.write;
        EXPECT_EQ(calls, ++n);
    }
    // A listener that removes itself does not disturb the others in that pass.
    int a = 0, b = 0, idA = 0;
    idA = s->onLifeChangeHander.add([&] {
        ++a;
        s->onLifeChangeHander.remove(idA);
    });
    s->onLifeChangeHander.add([&] { ++b; });
    s->setLife(1);
    s->setLife(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    AttemptSession::current().resetLife();
    EXPECT_EQ(AttemptSession::current().life, 3);
}

TEST_F(SessionTest, OutcomeTimesKeepTheFirstSetAndResetKeepsTheOutcome) {
    GameSession* s = makeSession();
    h.runFor(0.5f);
    s->setIsWin(true);
    float first = s->winTime;
    EXPECT_GT(first, 0);
    h.runFor(0.5f);
    s->setIsWin(false);
    s->setIsWin(true);
    EXPECT_FLOAT_EQ(s->winTime, first);
    s->hitDoor = s->shooted = s->superPower = s->isPlayingAni = true;
    s->powerPercent = 0.8f;
    s->usingHead = true;
    s->offsidePlayers.push_back(&s->object());
    s->reset();
    EXPECT_FALSE(s->hitDoor || s->shooted || s->superPower || s->isPlayingAni);
    EXPECT_EQ(s->powerPercent, 0);
    EXPECT_TRUE(s->offsidePlayers.empty());
    EXPECT_TRUE(s->usingHead);  // kept
    EXPECT_TRUE(s->isWin());    // the outcome stays
}

TEST_F(SessionTest, ForceLevelOnlyBeforeAnyLaunchAndReplayHasNoSessionOfItsOwn) {
    GameSession* s = makeSession(7);
    EXPECT_EQ(AttemptSession::current().level, 7);
    EXPECT_EQ(GameSession::instance.get(), s);
    AttemptSession::current().canUseForceLevel = false;
    AttemptSession::current().level = 2;
    GameSession* s2 = makeSession(9);
    EXPECT_EQ(AttemptSession::current().level, 2);
    EXPECT_EQ(GameSession::instance.get(), s2);
    EXPECT_FALSE(s->alive());  // the older one goes
    AttemptSession::current().isReplay = true;
    GameSession* r = makeSession();
    EXPECT_FALSE(r->alive());
    EXPECT_EQ(GameSession::instance.get(), s2);
}

// The scene reads the session it was handed, not whichever is current: a launch replacing the current
// one meanwhile does not reach a scene that holds another, and with no scene loaded the current one is
// read.
TEST_F(SessionTest, TheSceneReadsAndWritesTheSessionItWasGiven) {
    EXPECT_EQ(&GameSession::sceneAttempt(), &AttemptSession::current());
    AttemptSession given;
    given.mode = GameMode::ACADEMY;
    given.level = 4;
    GameSession* s = Object::create("GameSession")->addComponent<GameSession>(9, given);
    EXPECT_EQ(&GameSession::sceneAttempt(), &given);
    EXPECT_EQ(given.level, 9);  // the forced level goes to the given session
    AttemptSession::launch(AttemptSession::leagueChance(AttemptSession::current()));
    s->setLife(1);
    EXPECT_EQ(given.life, 1);
    EXPECT_EQ(s->life(), 1);
    EXPECT_EQ(AttemptSession::current().life, AttemptSession::MAX_LIFE);
    EXPECT_EQ(GameSession::sceneAttempt().mode, GameMode::ACADEMY);
    Object::destroy(&s->object());
    h.runFor(0.1f);
    EXPECT_EQ(&GameSession::sceneAttempt(), &AttemptSession::current());
}

// A replay scene keeps no GameSession of its own: its components read the session the scene was built for
// (through its look-ups), not whichever is current; the scene's GameSession, when there is one, comes
// first.
TEST_F(SessionTest, AReplaySceneReadsTheSessionItWasBuiltFor) {
    AttemptSession built;
    built.isReplay = true;
    built.level = 6;
    GameSession* replay = Object::create("GameSession")->addComponent<GameSession>(1, built);
    EXPECT_FALSE(replay->alive()) << "no session of its own";
    KickSceneObjects* scene = Object::create("KickSceneObjects")->addComponent<KickSceneObjects>(&built);
    EXPECT_EQ(&GameSession::sceneAttempt(), &built);
    EXPECT_EQ(GameSession::sceneAttempt().level, 6);
    AttemptSession other;
    GameSession* kept = Object::create("GameSession")->addComponent<GameSession>(-1, other);
    EXPECT_EQ(&GameSession::sceneAttempt(), &other) << "the scene's GameSession first";
    Object::destroy(&kept->object());
    Object::destroy(&scene->object());
    h.runFor(0.1f);
    EXPECT_EQ(KickSceneObjects::loadedAttempt(), nullptr);
    EXPECT_EQ(&GameSession::sceneAttempt(), &AttemptSession::current()) << "no kick scene loaded";
}

TEST_F(SessionTest, RandomorRepeatsFromTheSameSeedAndStaysInRange) {
    Randomor a(42), b(42);
    std::vector<float> first;
    for (int i = 0; i < Randomor::COUNT; ++i) {
        float x = a.Range(0.0f, 1.0f);
        EXPECT_EQ(x, b.Range(0.0f, 1.0f));
        first.push_back(x);
    }
    EXPECT_EQ(a.Range(0.0f, 1.0f), first[0]);  // the 501st draw is the first again
    // Integer draws never reach their upper end, whatever the stored value (it can be exactly 1).
    for (int seed = 0; seed < Randomor::COUNT; ++seed) {
        Randomor r(seed);
        int v = r.Range(0, 2);
        EXPECT_TRUE(v == 0 || v == 1) << seed;
    }
    EXPECT_EQ(Randomor(-42).seed(), 42);
}

TEST_F(SessionTest, ChanceSeedComesFromTheCareerSoARetryRepeats) {
    // Without a career: a fresh draw in range at every read.
    for (int i = 0; i < 20; ++i) {
        int s = ChanceSeed::current();
        EXPECT_GE(s, 0);
        EXPECT_LT(s, Randomor::COUNT);
    }
    auto career = std::make_shared<LeagueStatusVO>();
    career->round = 7;
    career->totalWeeks = 40;
    CookieForLeague::setCurrentLeagueData(career);
    int expect = (7 + 40 + career->playerGoals() + career->playerAssists() + GMTTimer::localStartTimeMinutes()) % 500;
    EXPECT_EQ(ChanceSeed::current(), expect) << "no match running";
    EXPECT_EQ(Randomor::randomSeed(CookieForLeague::currentLeagueData().get(), std::nullopt), expect);
    // The running match adds its full time and the events it has played.
    EXPECT_EQ(Randomor::randomSeed(career.get(), Randomor::MatchClock{120, 7}), (expect + 127) % 500);
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().level = 3;
    AttemptSession::current().seedOffset = 10;
    EXPECT_EQ(ChanceSeed::current(), (expect + 3 + 10) % 500);
    // Float seeds add the chance's seed: two objects from the same position repeat.
    Randomor p(12.4f, ChanceSeed::current()), q(12.4f, ChanceSeed::current());
    EXPECT_EQ(p.seed(), q.seed());
    EXPECT_EQ(p.seed(), (12 + ChanceSeed::current()) % (1 << 30));
}

}  // namespace
