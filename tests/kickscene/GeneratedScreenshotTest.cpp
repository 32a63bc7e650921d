// Generated league situations drawn by the real renderer: a shot, a corner, a
// pass and a windy shot with its arrow, and two teams whose kits clash before
// and after the kit rules separate them. The people stand where the
// situation puts them, the kicker at the ball.
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

#include "GLScene.h"
#include "ai/scene/APlayer.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/LeagueChance.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/effects/GoalOrAssistView.h"
#include "kickscene/scene/kits/LeagueKitsView.h"
#include "simulation/MatchSession.h"
#include "simulation/MatchSimulator.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

Object* person(bool mate, const Vec3& at, const Vec3& face, const char* clip) {
    Object* o = Templates::instantiate("prefabs/Player");
    if (auto* p = o->getComponent<APlayer>()) p->setIsFriend(mate);
    o->transform().setPosition(at);
    Vec3 d = face - at;
    d.y = 0;
    if (d.sqrMagnitude() > 0) o->transform().setRotation(Quat::lookRotation(d));
    if (Object* body = o->find("body"))
        if (auto* ani = body->getComponent<SimpleAni>()) ani->playAni(clip, true);
    return o;
}

/** Loads the kick scene for the current league situation and stands its people where it says. */
void stage(GLScene& s) {
    AttemptSession::current().mode = GameMode::LEAGUE;
    s.h->loadScene("KickScene");
    s.h->step(2);
    ACam* cam = InitScene::instance->enableCam.get();
    LevelData* d = AttemptSession::current().league.current.get();
    const Vec3 ball = KickSceneObjects::ball()->transform().position();
    const Vec3 goal = GameConfig::doorPos;
    const Vec3 toGoal = Vec3(goal.x - ball.x, 0, goal.z - ball.z).normalized();
    person(true, ball - toGoal * 0.9f, goal, "freekick_stand");
    for (const Vec3& r : d->friends) person(true, cam->ratioToPos(r), goal, "askBall");
    if (!d->isDribble())
        for (const Vec3& r : d->enemeys) person(false, cam->ratioToPos(r), ball, "alert");
    s.h->step(20);
}

/** A league situation generated for a career at a season and round, drawn until it suits. */
void generate(KickType kind, int season, int round, uint64_t seed, bool needWind = false) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->season = season;
    career->round = round;
    CookieForLeague::setCurrentLeagueData(career);
    MatchSession::instance = std::make_shared<MatchSession>();
    Random::seed(seed);
    LevelDataCondition c;
    c.kickType = kind;
    for (int i = 0; i < 200; ++i) {
        LeagueChance::generate(c);
        LevelData* d = AttemptSession::current().league.current.get();
        if (needWind && d->windVel.sqrMagnitude() < 0.3f) continue;
        if (kind == KickType::NORMAL && (d->friends.empty() || d->enemeys.size() < 3)) continue;
        break;
    }
}

}  // namespace

TEST(GeneratedScreenshot, LeagueShotCornerPassAndWind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    LeagueSession::instance().kits.mine = 24;
    LeagueSession::instance().kits.theirs = 1;
    struct Shot {
        const char* name;
        KickType kind;
        int season, round;
        bool wind;
    } shots[] = {
        {"gen_league_shot", KickType::NORMAL, 2, 20, false},
        {"gen_corner", KickType::CORNOR, 2, 20, false},
        {"gen_pass", KickType::PASS, 1, 30, false},
        {"gen_wind", KickType::NORMAL, 3, 5, true},
    };
    for (const Shot& sh : shots) {
        generate(sh.kind, sh.season, sh.round, 20240 + static_cast<uint64_t>(sh.round), sh.wind);
        stage(s);
        s.check(sh.name);
    }
    MatchSession::instance.reset();
    CookieForLeague::clearCurrentLeagueData();
    AttemptSession::launch(AttemptSession{});
}

TEST(GeneratedScreenshot, ClashingKitsBeforeAndAfterTheSwap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    // The user's sky blues away at the claret and sky club: the rules give the hosts gold stripes.
    int theirs = 9;
    for (const char* name : {"kits_clash_before", "kits_clash_after"}) {
        generate(KickType::CORNOR, 2, 20, 99);
        LeagueSession::instance().kits.mine = 2;
        LeagueSession::instance().kits.theirs = theirs;
        stage(s);
        s.check(name);
        LeagueKitsView::separateKits(2, theirs, false);
    }
    EXPECT_EQ(theirs, 10);
    MatchSession::instance.reset();
    CookieForLeague::clearCurrentLeagueData();
    AttemptSession::launch(AttemptSession{});
}

TEST(GeneratedScreenshot, GoalEffects) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver's own allocations read as leaks under LeakSanitizer";
#endif
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    // A challenge goal (a level without a lesson): the word flies in over the cheering crowd.
    AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 6));
    s.h->loadScene("KickScene");
    s.h->step(2);
    GameSession::instance->setIsWin(true);
    s.h->runFor(0.9f);
    s.check("effects_challenge_goal");
    // A league goal: the figures card and the confetti.
    generate(KickType::NORMAL, 2, 20, 5);
    stage(s);
    auto* m = Object::create("MatchSimulator")->addComponent<MatchSimulator>();
    m->result = std::make_shared<MatchResult>();
    m->result->playerGoals = 1;
    GameSession::instance->setIsWin(true);
    GoalOrAssistView::create(true, false, false);
    s.h->runFor(1.2f);
    s.check("effects_league_goal");
    Object::destroy(&m->object());
    MatchSession::instance.reset();
    CookieForLeague::clearCurrentLeagueData();
    AttemptSession::launch(AttemptSession{});
}
