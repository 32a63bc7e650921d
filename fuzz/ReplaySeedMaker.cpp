// Writes the seed corpus of fuzz_replay_loader into the folder given (fuzz/corpus/replay): small
// records in each of the fuzzer's three ways in, a record in another writer's style and a cut file.

#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlWriter.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {
void write(const std::string& path, uint8_t mode, const std::string& bytes) {
    // Binary mode keeps the platform from translating line ends, which would damage gzip bytes.
    std::ofstream f(path, std::ios::binary);
    // The loader takes this byte modulo 3 and strips it, so 0, 1 and 2 select their own modes.
    f.put(static_cast<char>(mode));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds a record of the given number of frames; haveKeepr and the keeper in each frame follow the
// same flag, so the two agree.
CompleteReplayData small(int frames, bool keeper) {
    CompleteReplayData c;
    c.name = "R_1_123_0_5_7_2.rp0";
    c.data.haveKeepr = keeper;
    c.data.careerID = "seed";
    for (int i = 0; i < frames; ++i) {
        FrameData f;
        // The ball's x grows by 0.1 a frame (0, 0.1, 0.2), so frames differ from one another.
        f.ball = ReplayObjectVO{{0, 0, 0, 1}, {0.1f * static_cast<float>(i), 0.11f, 30}, 0, 0, 1};
        if (keeper) f.keeper = ReplayObjectVO{{0, 1, 0, 0}, {0, 0, 49.5f}, 1, 2, 1};
        f.friends = {ReplayObjectVO{{0, 0, 0, 1}, {-3, 0, 28}, 2, 1, -1}};
        f.enemeys = {ReplayObjectVO{{0, 1, 0, 0}, {1, 0, 40}, 3, 0, 1}};
        f.interval = 16;
        c.data.frames.push_back(f);
    }
    c.data.events = {ReplayEventData(ReplayEventData::KICK, 0, std::nullopt, 1),
                     ReplayEventData(ReplayEventData::SOUND, 1, "netHitBallSound", 0.3f)};
    return c;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_replay_seed_maker <corpus folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const std::string two = ReplayXmlWriter::write(small(2, true));
    const std::string three = ReplayXmlWriter::write(small(3, false));
    auto asText = [](const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); };
    // Mode 0 hands the bytes straight to decode, so the XML is packed here; modes 1 and 2 get
    // plain XML because the fuzzer packs it itself.
    write(dir + "/file_two_frames", 0, asText(ReplayFormat::pack(two)));
    std::string cut = asText(ReplayFormat::pack(three));
    // Half of a packed file keeps its valid start but loses the end of the stream.
    cut.resize(cut.size() / 2);
    write(dir + "/file_cut", 0, cut);
    write(dir + "/xml_two_frames", 1, two);
    write(dir + "/xml_no_keeper", 2, three);
    // Written by hand to differ from ReplayXmlWriter's input above: a byte order mark, CRLF line
    // ends, a namespace attribute, and a frame holding only a ball position.
    write(
        dir + "/xml_other_writer", 2,
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<CompleteReplayData "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n  <name>R_1_9_0_1_2_0.rp0</name>\r\n  <data>\r\n"
        "    <haveKeepr>false</haveKeepr>\r\n    <camType>LEFT_SIDE</camType>\r\n    <frames>\r\n      <FrameData>\r\n"
        "        <ball><pos><x>0.5</x><y>0.11</y><z>30</z></pos></ball>\r\n      </FrameData>\r\n    </frames>\r\n"
        "  </data>\r\n</CompleteReplayData>\r\n");
    return 0;
}
