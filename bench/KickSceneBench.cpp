// One simulated second of the kick scene: 50 physics steps and 60 frames with
// the ball in flight, 22 field players running about (each with its steering,
// body animation, ball trigger and shadow) and the keeper. Goal: under 10 ms
// of CPU per simulated second.
#include "app/Game.h"
#include "ai/PlayerMove.h"
#include "core/GameConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/Harness.h"
#include "kickscene/Ball.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/LevelData.h"

#include <benchmark/benchmark.h>

#include "kickscene/CheckIsGameOver.h"
#include "kickscene/TouchToContinue.h"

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
} // namespace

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
