// The career hub left alone: main-thread CPU of one frame of the league's main view with nothing
// happening (a new career in the shipped world, club 7, its scene loaded as the game loads it, the
// slide-ins over and the due work done). The frame is the whole engine frame: updates, routines
// and tweens, UI layout and draw lists, and the renderer. Where this machine can open a GL context
// on SDL's offscreen video driver (Mesa's software GLES here) the renderer is the GL one, label
// "offscreen GL"; since nothing on the hub changes, it presents the frame it drew before instead of
// drawing it again (counter reused 1). Without a context the null renderer takes the draw lists,
// label "null renderer". BM_IdleHubFrameHeadless is the same frame with the null renderer always,
// the figure that does not depend on the GL driver. Goal: at most 0.7 ms.
// BM_ChangingHubFrame: the same hub, but every frame the player's name turns from one colour to a
// barely different one and back (what a count-up or a highlight does), so the renderer draws the
// whole frame again each time instead of presenting the last one (counter reused 0).
#include "engine/core/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ui/LeagueMainView.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/WorldSimulator.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

bool busy() {
    return LeagueRoundRunner::instance || CupRoundRunner::instance || SkipNoMeRound::instance ||
           BackgroundSaver::busy();
}

/** A new career's hub, opened as the game opens it, settled: false when it did not come up. */
bool openHub(eng::test::Harness& h) {
    game::registerGame();
    LeagueEncounterUtil::clearCache();
    CookieForLeague::clearCurrentLeagueData();
    QuickSimulateMatchUtil::initRandom();
    if (!CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, 7, 10000, "Bench"))) return false;
    h.loadScene("LeagueScene");
    for (int i = 0; i < 6000; ++i) {
        LeagueMainView* v = LeagueMainView::instance.get();
        if (v && v->started() && !v->isHide && !busy()) break;
        h.step();
        std::this_thread::yield();
    }
    if (!LeagueMainView::instance) return false;
    h.runFor(5.0f);  // the slide-ins, zooms and the top bar's count-ups are over
    while (busy()) {
        h.step();
        std::this_thread::yield();
    }
    h.runFor(1.0f);
    return LeagueMainView::instance && !LeagueMainView::instance->isHide;
}

/** The hub's text showing the player's name (null when there is none). */
eng::ui::Text* playerName() {
    for (eng::ui::Text* t : eng::Object::findObjectsOfType<eng::ui::Text>())
        if (t->object().name == "nameTxt" && t->isActiveAndEnabled()) return t;
    return nullptr;
}

/** The frames measured; with changing, the name's colour alternates so every frame differs. */
void measure(benchmark::State& state, eng::test::Harness& h, const char* renderer, bool changing = false) {
    if (!openHub(h)) {
        state.SkipWithError("the hub did not open");
        return;
    }
    eng::ui::Text* name = changing ? playerName() : nullptr;
    if (changing && !name) {
        state.SkipWithError("the hub shows no player name");
        return;
    }
    const eng::Color colours[2] = {name ? name->color : eng::Color::white(),
                                   name ? name->color * eng::Color(1, 1, 1, 0.98f) : eng::Color::white()};
    int frame = 0;
    for (auto _ : state) {
        if (name) name->color = colours[++frame % 2];
        h.step();
    }
    state.SetLabel(renderer);
    if (eng::ui::UISystem* ui = eng::ui::UISystem::get()) {
        state.counters["elements"] = ui->stats().elements;
        state.counters["vertices"] = ui->stats().vertices;
        state.counters["commands"] = ui->stats().commands;
        state.counters["canvases"] = ui->stats().canvases;
    }
    if (eng::RenderSystem* r = eng::RenderSystem::get(); r && r->hasGpu()) {
        state.counters["draws"] = r->stats().drawCalls;
        state.counters["reused"] = r->stats().reused;  // 1: the frame on show was presented again
    }
    CookieForLeague::clearCurrentLeagueData();
}

}  // namespace

namespace {

/** The hub's frames drawn on the offscreen GL context when there is one. */
void measureGl(benchmark::State& state, bool changing) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<eng::GLWindow> gl = eng::GLWindow::open(540, 960);
    if (!gl) {
        eng::test::Harness h;
        measure(state, h, "null renderer", changing);
        return;
    }
    eng::AppOptions opts;
    eng::test::Harness::Options o;
    o.installSystems = false;
    {
        eng::test::Harness h(o);
        eng::installEngineSystems(h.engine(), eng::AppContext{&opts, true, true, gl->window()});
        eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);  // a windowed context would reach any host
        const bool gpu = eng::RenderSystem::get() && eng::RenderSystem::get()->hasGpu();
        measure(state, h, gpu ? "offscreen GL" : "null renderer", changing);
    }
    gl.reset();
}

}  // namespace

/** One idle frame of the hub, drawn on the offscreen GL context when there is one. */
static void BM_IdleHubFrame(benchmark::State& state) {
    measureGl(state, false);
}
BENCHMARK(BM_IdleHubFrame)->Unit(benchmark::kMicrosecond);

/** One frame of the hub where the player's name changes colour, so the whole frame is drawn. */
static void BM_ChangingHubFrame(benchmark::State& state) {
    measureGl(state, true);
}
BENCHMARK(BM_ChangingHubFrame)->Unit(benchmark::kMicrosecond);

/** The same frame with the null renderer: updates, UI layout and draw lists only. */
static void BM_IdleHubFrameHeadless(benchmark::State& state) {
    eng::test::Harness h;
    measure(state, h, "null renderer");
}
BENCHMARK(BM_IdleHubFrameHeadless)->Unit(benchmark::kMicrosecond);
