// The first kick scene of a run: building it in a process that has made nothing yet (no pictures
// painted, no meshes, glyph pages or clips made). Each iteration starts this benchmark binary anew
// as a child that loads the scene once and reports its figures, so nothing one iteration caches
// reaches the next.
//   BM_KickSceneFirstLoad: the main thread's CPU time of the load headless (manual time). Goal: at
//     most 50 ms.
//   BM_KickSceneFirstFrames: the real renderer (OpenGL ES on the offscreen video driver, Mesa's
//     software renderer here) draws the start screen for half a second, then the kick scene is
//     asked for; the figure is the longest frame's wall time (manual time) over the frames from the
//     request until the scene has been on show a while: the freeze a player would see. Counters:
//     the frame that builds the scene and the first one that draws it (wall time, mean), the
//     longest frame's main-thread CPU time (which other work on the machine disturbs less; the
//     wall time also holds the software renderer's own threads), and the main-thread CPU time of
//     the engine's systems' start-up (the renderer's creation among them), the start page's build,
//     its first drawn frame and its longest later frame (the start page's frames carry the
//     renderer's warm-up of the kick scene's draw states). Skipped without a GL context.
//     Goal: no frame over 50 ms on a lightly loaded machine.
#include "engine/net/Http.h"
#include "engine/platform/App.h"
#include "engine/render/GLWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/LevelData.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kChildEnv = "TOUCHLINE_BENCH_FIRST_LOAD_OUT";

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/** The game's scenes registered and a league kick's situation set, as the kick screen leaves them. */
void prepareKick() {
    game::registerGame();
    auto d = std::make_shared<LevelData>();
    d->kickType = KickType::NORMAL;
    d->ballPos = {0, 0, 0.8f};
    AttemptSession::current().league.current = d;
}

/** In the child: the one load, its CPU time written to the file the parent named. */
void BM_KickSceneFirstLoadChild(benchmark::State& state) {
    for (auto _ : state) {
        eng::test::Harness h;
        prepareKick();
        const double t0 = threadCpuSeconds();
        h.loadScene("KickScene");
        const double cpu = threadCpuSeconds() - t0;
        if (const char* out = std::getenv(kChildEnv)) std::ofstream(out) << cpu << "\n";
    }
}

/** Frames drawn after the request: the scene's build, its first frames and its first seconds. */
constexpr int kFramesShown = 120;

/** In the child: the frames around the first kick scene drawn by the real renderer; writes the longest
 *  frame's seconds, the building frame's, the first drawn frame's, the longest main-thread CPU time,
 *  and the main-thread CPU time of the start page's longest later frame, its build, its first drawn
 *  frame and the engine systems' start-up. */
void BM_KickSceneFirstFramesChild(benchmark::State& state) {
    for (auto _ : state) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::unique_ptr<eng::GLWindow> gl = eng::GLWindow::open(540, 960);
        if (!gl) return state.SkipWithError("no GL window");
        eng::AppOptions opts;
        {
            eng::test::Harness::Options o;
            o.installSystems = false;
            eng::test::Harness h(o);
            const double r0 = threadCpuSeconds();
            eng::installEngineSystems(h.engine(), eng::AppContext{&opts, true, true, gl->window()});
            eng::Http::setPolicy(eng::NetPolicy::LoopbackOnly);  // a windowed context would reach any host
            const double systemsCpu = threadCpuSeconds() - r0;
            if (!eng::RenderSystem::get() || !eng::RenderSystem::get()->hasGpu())
                return state.SkipWithError("no GL context");
            prepareKick();
            // The renderer has drawn a screen before, as it has when a player reaches a kick.
            const double b0 = threadCpuSeconds();
            h.loadScene("StartScene");
            const double startBuildCpu = threadCpuSeconds() - b0;
            double startFirstCpu = 0, startCpu = 0;  // the start page's frames carry the renderer's warm-up
            for (int i = 0; i < 30; ++i) {
                const double c0 = threadCpuSeconds();
                h.step();
                glFinish();
                const double c = threadCpuSeconds() - c0;
                if (i == 0)
                    startFirstCpu = c;
                else
                    startCpu = std::max(startCpu, c);
            }
            h.engine().scenes().loadScene("KickScene");
            double longest = 0, building = 0, firstDrawn = 0, longestCpu = 0;
            for (int i = 0; i < kFramesShown; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                const double c0 = threadCpuSeconds();
                h.step();
                glFinish();  // the frame is on show once the GPU (here: the CPU) has drawn it
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                longest = std::max(longest, s);
                longestCpu = std::max(longestCpu, threadCpuSeconds() - c0);
                if (i == 0) building = s;
                if (i == 1) firstDrawn = s;
            }
            if (const char* out = std::getenv(kChildEnv))
                std::ofstream(out) << longest << " " << building << " " << firstDrawn << " " << longestCpu << " "
                                   << startCpu << " " << startBuildCpu << " " << startFirstCpu << " " << systemsCpu
                                   << "\n";
        }
        gl.reset();
    }
}

/** Runs this binary as a child that runs only the benchmark child (its figures written to out, read
 *  back into figures); false when it failed or reported nothing. */
bool runChild(const std::string& child, const std::string& out, std::vector<double>& figures, size_t count) {
    const std::string filter = "--benchmark_filter=^" + child + "/";
    const std::string env = std::string(kChildEnv) + "=" + out;
    std::vector<std::string> envs{env, "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind(kChildEnv, 0) != 0 && std::string(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
            envs.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envs) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", quiet = "--benchmark_format=json", outNull = "--benchmark_out=/dev/null";
    char* argv[] = {self.data(), const_cast<char*>(filter.c_str()), quiet.data(), outNull.data(), nullptr};
    std::remove(out.c_str());
    pid_t pid = 0;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    figures.assign(count, -1);
    std::ifstream in(out);
    for (double& f : figures) in >> f;
    return std::all_of(figures.begin(), figures.end(), [](double f) { return f >= 0; });
}

/** A temporary file for a child's figures, gone with it. */
struct TempFile {
    std::string path;
    TempFile() {
        char tmpl[] = "/tmp/touchline-first-load-XXXXXX";
        const int fd = mkstemp(tmpl);
        if (fd >= 0) {
            close(fd);
            path = tmpl;
        }
    }
    ~TempFile() {
        if (!path.empty()) std::remove(path.c_str());
    }
};

/** In the parent: one fresh child per iteration. */
void BM_KickSceneFirstLoad(benchmark::State& state) {
    TempFile out;
    if (out.path.empty()) return state.SkipWithError("no temporary file");
    double total = 0;
    std::vector<double> f;
    for (auto _ : state) {
        if (!runChild("BM_KickSceneFirstLoadChild", out.path, f, 1)) {
            state.SkipWithError("the child run failed or reported no time");
            break;
        }
        state.SetIterationTime(f[0]);
        total += f[0];
    }
    if (state.iterations() > 0) state.counters["load_cpu_ms"] = total * 1e3 / static_cast<double>(state.iterations());
}

void BM_KickSceneFirstFrames(benchmark::State& state) {
    TempFile out;
    if (out.path.empty()) return state.SkipWithError("no temporary file");
    double longest = 0, building = 0, firstDrawn = 0, longestCpu = 0, startCpu = 0, startBuild = 0, startFirst = 0,
           systems = 0;
    std::vector<double> f;
    for (auto _ : state) {
        if (!runChild("BM_KickSceneFirstFramesChild", out.path, f, 8)) {
            state.SkipWithError("the child run failed (no GL context here?)");
            break;
        }
        state.SetIterationTime(f[0]);
        longest = std::max(longest, f[0]);
        building += f[1];
        firstDrawn += f[2];
        longestCpu = std::max(longestCpu, f[3]);
        startCpu = std::max(startCpu, f[4]);
        startBuild = std::max(startBuild, f[5]);
        startFirst = std::max(startFirst, f[6]);
        systems = std::max(systems, f[7]);
    }
    if (state.iterations() > 0) {
        const double n = static_cast<double>(state.iterations());
        state.counters["longest_ms"] = longest * 1e3;
        state.counters["build_frame_ms"] = building * 1e3 / n;
        state.counters["first_drawn_ms"] = firstDrawn * 1e3 / n;
        state.counters["longest_main_cpu_ms"] = longestCpu * 1e3;
        state.counters["start_page_longest_cpu_ms"] = startCpu * 1e3;
        state.counters["start_page_build_cpu_ms"] = startBuild * 1e3;
        state.counters["start_page_first_cpu_ms"] = startFirst * 1e3;
        state.counters["systems_install_cpu_ms"] = systems * 1e3;
    }
}

// The children's benchmarks exist only in a child, so a normal run never sees them.
const bool g_registered = [] {
    if (std::getenv(kChildEnv)) {
        benchmark::RegisterBenchmark("BM_KickSceneFirstLoadChild", BM_KickSceneFirstLoadChild)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_KickSceneFirstFramesChild", BM_KickSceneFirstFramesChild)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK(BM_KickSceneFirstLoad)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KickSceneFirstFrames)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
