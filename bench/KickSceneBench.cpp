// One simulated second of the kick scene: 50 physics steps and 60 frames with
// the ball in flight, 22 field players running about (each with its steering,
// body animation, ball trigger and shadow) and the keeper. Goal: under 10 ms
// of CPU per simulated second.
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"

#include "ai/AfterAttemptStates.h"
#include "ai/EnemeyPlayerAI.h"
#include "ai/FriendPlayerAI.h"
#include "ai/PlayerMove.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "kickscene/Ball.h"
#include "kickscene/CheckIsGameOver.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/LevelData.h"
#include "kickscene/TouchToContinue.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {
/** Runs its body to and fro between two points, as a state would. */
struct Shuttle : eng::Component {
    eng::Vec3 a, b;
    bool toB = true;
    void update() override {
        auto* m = getComponent<PlayerMove>();
        if (m && m->moveUpdate(toB ? b : a, 5.0f, 0.2f)) toB = !toB;
    }
};
}  // namespace

static void BM_KickSceneSecond(benchmark::State& state) {
    eng::test::Harness h;
    game::registerGame();
    GameSession::mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0, 0, 0.8f};
    LeagueLevelManager::setLevelData(d);
    h.loadScene("KickScene");
    // The flight repeats for ever: no outcome ends the attempt (and reloads the scene) meanwhile.
    if (auto* c = eng::Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
    h.step(2);
    for (int i = 0; i < 22; ++i) {
        eng::Object* p = eng::Templates::instantiate("prefabs/Player");
        float x = -25.0f + 2.4f * static_cast<float>(i), z = 20.0f + static_cast<float>(i % 5) * 5.0f;
        p->transform().setPosition({x, 0, z});
        auto* s = p->addComponent<Shuttle>();
        s->a = {x, 0, z};
        s->b = {x + 3.0f * std::sin(static_cast<float>(i)), 0, z + 8};
    }
    h.step(5);
    eng::Object* ball = KickSceneObjects::ball();
    auto* rb = ball->getComponent<eng::Rigidbody>();
    GameSession::instance->shooted = true;
    const eng::Vec3 g = GameConfig::doorPos;
    for (auto _ : state) {
        state.PauseTiming();
        rb->setPosition({0, 0.33f, g.z - 28});
        rb->setVelocity({1.5f, 7.0f, 24.0f});
        rb->setAngularVelocity({4, -8, 0});
        ball->getComponent<Ball>()->reset();
        state.ResumeTiming();
        h.step(60, 1.0f / 60.0f);
    }
    GameSession::mode = GameMode::CHALLANGE;
}
BENCHMARK(BM_KickSceneSecond)->Unit(benchmark::kMillisecond);

// The same second with the people of a real attempt in their own states: the kicker, 10
// team-mates and 11 opponents placed by the scene (22 bodies) and the keeper, every one running
// its decision chain (chases, marking, blocks, jumps, slides, clearances). Between two seconds the
// attempt is made undecided again and anyone who has gone over to an end-of-attempt state is put
// back into play. Goal: under 10 ms of CPU per simulated second.
static void BM_KickSceneSecondWithAI(benchmark::State& state) {
    eng::test::Harness h;
    game::registerGame();
    GameSession::mode = GameMode::LEAGUE;
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0.5f, 0, 0.2f};
    d->haveKeeper = true;
    for (int i = 0; i < 10; ++i)
        d->friends.push_back({0.1f + 0.08f * static_cast<float>(i), 0, 0.35f + 0.05f * static_cast<float>(i % 4)});
    for (int i = 0; i < 11; ++i)
        d->enemeys.push_back({0.08f + 0.08f * static_cast<float>(i), 0, 0.55f + 0.06f * static_cast<float>(i % 5)});
    LeagueLevelManager::setLevelData(d);
    h.loadScene("KickScene");
    if (auto* c = eng::Object::findObjectOfType<CheckIsGameOver>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<TouchToContinue>()) c->setEnabled(false);
    if (auto* c = eng::Object::findObjectOfType<KickResultSound>()) c->setEnabled(false);
    h.step(30);
    GameSession* s = GameSession::instance.get();
    eng::Object* ball = KickSceneObjects::ball();
    auto* rb = ball->getComponent<eng::Rigidbody>();
    const eng::Vec3 g = GameConfig::doorPos;
    const int ballLayer = ball->layer;
    int bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s->_isLose = s->_isWin = false;
        s->holded = s->isEnd = false;
        ball->layer = ballLayer;
        bodies = 0;
        for (auto* list : {&s->enemeys, &s->teamMates})
            for (auto& w : *list)
                if (eng::Object* o = w.get()) {
                    ++bodies;
                    if (o->getComponent<EnemeyPlayerHappyAI>() || o->getComponent<EnemeyPlayerSadAI>() ||
                        o->getComponent<PlayerRestAI>() || o->getComponent<FriendPlayerSadAI>() ||
                        o->getComponent<FriendPlayerHappyAI>() || o->getComponent<CelebrateAI>() ||
                        o->getComponent<WalkAwayAI>() || o->getComponent<SmallCelebrateAI>()) {
                        for (BaseAI* a : o->getComponents<BaseAI>()) a->destroy();
                        if (list == &s->enemeys)
                            o->addComponent<EnemeyPlayerAI>();
                        else
                            o->addComponent<FriendPlayerAI>();
                    }
                }
        h.step(1);
        rb->setKinematic(false);
        rb->setPosition({0, 0.33f, g.z - 28});
        rb->setVelocity({1.5f, 7.0f, 24.0f});
        rb->setAngularVelocity({4, -8, 0});
        ball->getComponent<Ball>()->reset();
        s->shooted = true;
        s->playerControlTime = 1;
        state.ResumeTiming();
        h.step(60, 1.0f / 60.0f);
    }
    state.counters["bodies"] = static_cast<double>(bodies);
    // How many opponents are in their main chain at the end (the rest are in an action or a wait).
    int inChain = 0;
    for (auto& w : s->enemeys)
        if (eng::Object* o = w.get()) inChain += o->getComponent<EnemeyPlayerAI>() ? 1 : 0;
    state.counters["opponentsInChain"] = static_cast<double>(inChain);
    GameSession::mode = GameMode::CHALLANGE;
}
BENCHMARK(BM_KickSceneSecondWithAI)->Unit(benchmark::kMillisecond);
