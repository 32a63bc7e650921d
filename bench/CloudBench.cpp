// The cloud client's work on the main thread. Signing an upload hashes the
// whole replay file (a long attempt's file is about 400 KB); reading the hot
// list parses and ranks up to 1000 entries (the most it takes, in about its 256 KiB). Goals: under 4 ms each, a quarter
// of a frame at 60 frames per second.
#include "engine/net/AwsSigV4.h"
#include "engine/net/S3Client.h"

#include "replay/cloud/GoodReplaysConfProxy.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SignReplayUpload(benchmark::State& state) {
    std::vector<uint8_t> file(400u << 10);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i * 131 + (i >> 7));
    const eng::AwsCredentials creds{"ASIAEXAMPLEKEYID", "example-secret-of-forty-characters-000000",
                                    std::string(600, 't'), 0};
    for (auto _ : state) {
        eng::SigV4Request r;
        r.method = "PUT";
        r.path = eng::S3Client::objectPath("kickdata", "1500000000|0123456789abcdef0123456789abcdef");
        r.headers = {
            {"Host", "s3.amazonaws.com"}, {"x-amz-acl", "public-read"}, {"Content-Type", "application/octet-stream"}};
        r.payloadHash = eng::SigV4::sha256Hex(file.data(), file.size());
        benchmark::DoNotOptimize(eng::SigV4::sign(r, creds, "us-east-1", "s3", 1.5e9));
    }
}
BENCHMARK(BM_SignReplayUpload)->Unit(benchmark::kMillisecond);

void BM_RankHotList(benchmark::State& state) {
    std::string xml = "<Replays>";
    for (int i = 0; i < 1000; ++i) {
        std::string id = std::to_string(1500000000 + i * 977) + "|" + std::to_string(10000000 + i * 7919);
        xml += "<replay><mainKey>kick</mainKey><id>" + id + "</id><owner>Player " + std::to_string(i) +
               "</owner><ownerIcon>https://p.example.org/" + std::to_string(i) +
               "</ownerIcon><title>Top corner</title><url>" + id + "</url><like>" + std::to_string((i * 37) % 500) +
               "</like><time>" + std::to_string(1500000000 + i * 977) + "</time></replay>";
    }
    xml += "</Replays>";
    for (auto _ : state) {
        auto list = GoodReplaysConfProxy::instance().getReplayByXML(xml);
        benchmark::DoNotOptimize(list);
    }
    state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(BM_RankHotList)->Unit(benchmark::kMillisecond);

}  // namespace
