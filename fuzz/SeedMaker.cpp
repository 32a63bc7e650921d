// Writes the seed corpus of fuzz_slot_loader into the folder given (fuzz/corpus/slot): a few small
// careers in each of the fuzzer's three ways in, plus a cut file.

#include "core/career/SaveFile.h"
#include "tests/core/career/RichCareer.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {
void write(const std::string& path, uint8_t mode, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.put(static_cast<char>(mode));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seed_maker <corpus folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    richcareer::Shape tiny{2, 2, 4, 3, 1, 4};
    LeagueStatusVO small = richcareer::make(5, tiny);
    small.history = richcareer::history(2);  // two finished seasons, one with a cup
    for (HistroyVO& h : small.history) {
        h.careerID = small.careerID;
        h.roundRecords.resize(3);
    }
    LeagueStatusVO fresh;
    write(dir + "/file_new_career", 0, SaveFile::encode(fresh));
    write(dir + "/file_small_career", 0, SaveFile::encode(small));
    auto cut = SaveFile::encode(small);
    cut.resize(cut.size() / 2);
    write(dir + "/file_cut", 0, cut);
    write(dir + "/payload_new_career", 1, SaveFile::encodePayload(fresh));
    write(dir + "/payload_small_career", 2, SaveFile::encodePayload(small));
    return 0;
}
