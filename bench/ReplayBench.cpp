// The replay saver's and loader's steps, each of which runs in a frame of its own: for a typical
// record (300 frames of 12 bodies: ball, keeper, 5 team-mates, 5 opponents) every step must fit in
// one 16 ms frame; the largest record the loader accepts (901 frames of 62 bodies) is reported too.

#include "engine/core/Files.h"

#include "core/career/GZip.h"
#include "kickscene/ClipLibrary.h"
#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlReader.h"
#include "replay/ReplayXmlWriter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>

namespace {

/** A record of frames frames with mates team-mates and opponents opponents, moving like a flight. */
CompleteReplayData makeRecord(int frames, int mates, int opponents) {
    CompleteReplayData c;
    c.name = "R_1_378340608_63_5_7_1.rp0";
    c.data.careerID = "bench-career";
    const int clips = static_cast<int>(ClipLibrary::all().size());
    auto body = [&](int i, int k, float baseZ) {
        const float t = static_cast<float>(i) / 60.0f;
        ReplayObjectVO o;
        o.rotation = {0, std::sin(t + static_cast<float>(k)), 0, std::cos(t + static_cast<float>(k))};
        o.pos = {std::sin(t * 0.7f + static_cast<float>(k)) * 8.123457f, 0.00012345f * t, baseZ + t * 1.7654321f};
        o.aniDex = (k * 7 + i / 20) % clips;
        o.aniFrame = i % 2;  // within every clip (a clip holds a frame at least)
        o.scaleX = k % 2 ? -1.0f : 1.0f;
        return o;
    };
    for (int i = 0; i < frames; ++i) {
        FrameData f;
        const float t = static_cast<float>(i) / 60.0f;
        f.ball = ReplayObjectVO{{0.1234567f * t, 0.7654321f, -0.2345678f * t, 0.5678912f},
                                {1.234567f * t, 0.11f + 4.9f * t - 4.9f * t * t, 30 + 21.4567f * t},
                                0,
                                0,
                                1};
        f.keeper = body(i, 99, 49);
        for (int k = 0; k < mates; ++k) f.friends.push_back(body(i, k, 28));
        for (int k = 0; k < opponents; ++k) f.enemeys.push_back(body(i, k + 10, 40));
        f.interval = 16;
        c.data.frames.push_back(std::move(f));
    }
    for (int e = 0; e < 12; ++e)
        c.data.events.emplace_back(ReplayEventData::SOUND, e * 20, "groundHitBallSound", 0.123456f);
    return c;
}

const CompleteReplayData& typical() {
    static const CompleteReplayData r = makeRecord(300, 5, 5);
    return r;
}
const CompleteReplayData& largest() {
    static const CompleteReplayData r =
        makeRecord(ReplayFormat::MAX_FRAMES, ReplayFormat::MAX_BODIES, ReplayFormat::MAX_BODIES);
    return r;
}

std::string benchPath() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "touchline_replay_bench";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir + "/R_1_1_0_1_2_0.rp0";
}

const CompleteReplayData& pick(const benchmark::State& state) {
    return state.range(0) ? largest() : typical();
}

/** Saver, second step: the record copied into the file's record and named. */
void BM_ReplaySaveCopy(benchmark::State& state) {
    for (auto _ : state) {
        CompleteReplayData c;
        c.name = pick(state).name;
        c.data = pick(state).data;
        benchmark::DoNotOptimize(c);
    }
}
/** Saver, third step: the XML text. */
void BM_ReplaySaveXml(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) bytes = ReplayXmlWriter::write(pick(state)).size();
    state.counters["xmlKB"] = static_cast<double>(bytes) / 1024.0;
}
/** Saver, fourth step: the gzip at our level. */
void BM_ReplaySaveGzip(benchmark::State& state) {
    const std::string xml = ReplayXmlWriter::write(pick(state));
    size_t bytes = 0;
    for (auto _ : state) bytes = ReplayFormat::pack(xml).size();
    state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}
/** Saver, last step: the atomic replace of the file (with fsync). */
void BM_ReplaySaveWrite(benchmark::State& state) {
    const std::vector<uint8_t> file = ReplayFormat::encode(pick(state));
    for (auto _ : state)
        if (!eng::Files::writeAtomic(benchPath(), file.data(), file.size())) state.SkipWithError("write failed");
}
/** Loader, first step: the file read. */
void BM_ReplayLoadRead(benchmark::State& state) {
    const std::vector<uint8_t> file = ReplayFormat::encode(pick(state));
    eng::Files::writeAtomic(benchPath(), file.data(), file.size());
    for (auto _ : state) benchmark::DoNotOptimize(eng::Files::readBytes(benchPath(), ReplayFormat::MAX_FILE_BYTES));
}
/** Loader, second step: the gunzip with its caps. */
void BM_ReplayLoadGunzip(benchmark::State& state) {
    const std::vector<uint8_t> file = ReplayFormat::encode(pick(state));
    for (auto _ : state) benchmark::DoNotOptimize(ReplayFormat::unpack(file));
}
/** Loader, third step: the XML read and checked into the record. */
void BM_ReplayLoadParse(benchmark::State& state) {
    const std::string xml = ReplayXmlWriter::write(pick(state));
    for (auto _ : state) {
        auto r = ReplayXmlReader::read(xml);
        if (!r) {
            state.SkipWithError("the record was refused");
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}

}  // namespace

// Argument 0: the typical record; 1: the largest legal one.
BENCHMARK(BM_ReplaySaveCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySaveXml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySaveGzip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySaveWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayLoadRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayLoadGunzip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayLoadParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
