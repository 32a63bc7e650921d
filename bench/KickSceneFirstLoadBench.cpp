// The first kick scene of a run: building it in a process that has made nothing yet (no pictures
// painted, no meshes, glyph pages or clips made). Each iteration starts this benchmark binary anew
// as a child that loads the scene once and reports the CPU time of the load; the figure is that
// time (manual time), so nothing one iteration caches reaches the next. Goal: at most 50 ms CPU
// headless.
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LeagueLevelManager.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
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

/** In the child: the one load, its CPU time written to the file the parent named. */
void BM_KickSceneFirstLoadChild(benchmark::State& state) {
    for (auto _ : state) {
        eng::test::Harness h;
        game::registerGame();
        auto d = std::make_shared<LevelData>();
        d->kickType = KickType::NORMAL;
        d->ballPos = {0, 0, 0.8f};
        LeagueLevelManager::setLevelData(d);
        const double t0 = threadCpuSeconds();
        h.loadScene("KickScene");
        const double cpu = threadCpuSeconds() - t0;
        if (const char* out = std::getenv(kChildEnv)) std::ofstream(out) << cpu << "\n";
    }
}

/** In the parent: one fresh child per iteration. */
void BM_KickSceneFirstLoad(benchmark::State& state) {
    char tmpl[] = "/tmp/touchline-first-load-XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd < 0) return state.SkipWithError("no temporary file");
    close(fd);
    const std::string out = tmpl;
    const std::string filter = "--benchmark_filter=^BM_KickSceneFirstLoadChild/";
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
    double total = 0;
    for (auto _ : state) {
        std::remove(out.c_str());
        pid_t pid = 0;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid, "/proc/self/exe", &fa, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&fa);
        int status = 0;
        if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child run failed");
            break;
        }
        double cpu = -1;
        std::ifstream(out) >> cpu;
        if (cpu < 0) {
            state.SkipWithError("the child reported no time");
            break;
        }
        state.SetIterationTime(cpu);
        total += cpu;
    }
    std::remove(out.c_str());
    if (state.iterations() > 0) state.counters["load_cpu_ms"] = total * 1e3 / static_cast<double>(state.iterations());
}

// The child's benchmark exists only in the child, so a normal run never sees it.
const bool g_registered = [] {
    if (std::getenv(kChildEnv))
        benchmark::RegisterBenchmark("BM_KickSceneFirstLoadChild", BM_KickSceneFirstLoadChild)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK(BM_KickSceneFirstLoad)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
