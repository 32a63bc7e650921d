// The career save of a rich late career with thirteen finished seasons: the snapshot the main
// thread takes, the worker's pack and write, and loading the slot again. Goals: snapshot under 2 ms,
// file under 256 KB, load under 10 ms.

#include "engine/core/Files.h"

#include "core/career/SaveFile.h"
#include "tests/core/career/RichCareer.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

const LeagueStatusVO& rich() {
    static const LeagueStatusVO r = [] {
        LeagueStatusVO v = richcareer::make();
        v.history = richcareer::history();  // thirteen finished seasons, kept in the slot file
        for (HistroyVO& h : v.history) h.careerID = v.careerID;
        return v;
    }();
    return r;
}

std::string saveBenchPath() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "touchline_save_bench";
        std::filesystem::create_directories(d);
        return d.string();
    }();
    return dir + "/NEW_LEAGUE_DATA1";
}

/** Main thread: the record turned into bytes when a save starts. */
void BM_SaveSnapshot(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::encodePayload(rich()));
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMillisecond);

/** Worker: deflate and header, then the atomic replace of the slot file (with fsync). */
void BM_SaveWrite(benchmark::State& state) {
    std::vector<uint8_t> payload = SaveFile::encodePayload(rich());
    size_t fileBytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = SaveFile::pack(payload);
        fileBytes = file.size();
        if (!eng::Files::writeAtomic(saveBenchPath(), file.data(), file.size())) state.SkipWithError("write failed");
    }
    state.counters["fileKB"] = static_cast<double>(fileBytes) / 1024.0;
    state.counters["payloadKB"] = static_cast<double>(payload.size()) / 1024.0;
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

/** Main thread: reading the slot file and decoding the career. */
void BM_SaveLoad(benchmark::State& state) {
    std::vector<uint8_t> file = SaveFile::encode(rich());
    eng::Files::writeAtomic(saveBenchPath(), file.data(), file.size());
    for (auto _ : state) {
        auto bytes = eng::Files::readBytes(saveBenchPath(), SaveFile::kMaxFileBytes);
        SaveFile::Result r = SaveFile::decode(*bytes);
        if (r.status != SaveFile::Status::Ok) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(r.record);
    }
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMillisecond);

}  // namespace
