// worldgen: writes the football world under the resource folder, or with
// --check tells whether the committed files are what the generator makes.
//
//   worldgen [--out DIR] [--seed N] [--check]
#include "tools/worldgen/WorldGen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Options are parsed first, then one loop over the generated files either writes each to disk or,
// when checking, compares it with the copy there. Checking writes nothing and goes on past a
// mismatch, so one run lists them all, while a failed write stops at once and leaves earlier files
// in place. The exit code is 0 for success, 1 for a difference or failed write, 2 for bad usage.
int main(int argc, char** argv) {
    std::string out = TOUCHLINE_RESOURCE_DIR;
    uint64_t seed = worldgen::WORLD_SEED;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        // A trailing "--out" with no value fails this test and ends in the usage message.
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--check"))
            check = true;
        else {
            std::fprintf(stderr, "usage: worldgen [--out DIR] [--seed N] [--check]\n");
            return 2;
        }
    }
    int differ = 0;
    for (const worldgen::OutFile& f : worldgen::generateWorld(seed)) {
        std::filesystem::path p = std::filesystem::path(out) / (f.resourcePath + ".xml");
        if (check) {
            // Binary mode keeps line endings untranslated, so the comparison is byte for byte.
            std::ifstream in(p, std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            // A file that could not be opened leaves the stream failed and counts as differing.
            if (!in || s.str() != f.text) {
                std::printf("differs: %s\n", p.string().c_str());
                ++differ;
            }
            continue;
        }
        std::filesystem::create_directories(p.parent_path());
        std::ofstream o(p, std::ios::binary | std::ios::trunc);
        o << f.text;
        if (!o) {
            std::fprintf(stderr, "worldgen: cannot write %s\n", p.string().c_str());
            return 1;
        }
        std::printf("wrote %s\n", p.string().c_str());
    }
    return differ ? 1 : 0;
}
