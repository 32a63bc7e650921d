#include "debug/GameFlags.h"

#include <cstdlib>

namespace {

bool positive(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!end || *end || v <= 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

GameFlags GameFlags::parse(int argc, char** argv) {
    GameFlags f;
    if (argc > 0) f.rest.emplace_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto count = [&](int& out, const char* what) {
            if (i + 1 >= argc || !positive(argv[i + 1], out))
                f.error = a + " needs " + what;
            else
                ++i;
        };
        if (a == "--debug")
            f.debug = true;
        else if (a == "--autoplay")
            count(f.autoplaySeasons, "a number of seasons above 0");
        else if (a == "--autoplay-screens")
            f.autoplayScreens = true;
        else if (a == "--autoplay-rounds")
            count(f.autoplayRounds, "a round above 0");
        else
            f.rest.push_back(a);
        if (!f.error.empty()) break;
    }
    if (f.error.empty() && f.autoplayScreens && !f.autoplay()) f.error = "--autoplay-screens needs --autoplay N";
    return f;
}

std::string GameFlags::usage() {
    return "       game: [--debug] [--autoplay N [--autoplay-screens] [--autoplay-rounds R]]\n"
           "             --debug: development run (debug panel, keys, F3 frame-rate overlay)\n"
           "             --autoplay N: plays N seasons headless in a fresh data folder, then prints\n"
           "             \"autoplay ok: ...\" (exit 0) or \"autoplay FAILED: ...\" (exit 1)\n";
}
