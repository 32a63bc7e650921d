/*
 * Sorts the command line in a single pass: known switches fill their fields and everything else
 * goes to rest in its original order. A bad value sets error and ends the pass. Rules between
 * switches are checked only after it, so the switches may come in any order. Callers should look
 * at error before using the other fields.
 */
#include "debug/GameFlags.h"

#include <cstdlib>

namespace {

// Accepts whole decimal numbers from 1 to 100000 and leaves out untouched otherwise. For "12x"
// strtol stops at the x, so the text is refused; a number too large for long is clamped by strtol
// and then fails the range test.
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
    // The program name stays first, so rest keeps the shape of an ordinary argument list.
    if (argc > 0) f.rest.emplace_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i past the value only when it is valid: after "--autoplay 3" the loop goes on
        // behind the 3, which therefore does not land in rest.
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
        else if (a == "--layout-check")
            f.layoutCheck = true;
        else if (a == "--layout-shots") {
            if (i + 1 >= argc)
                f.error = "--layout-shots needs a folder";
            else
                f.layoutShots = argv[++i];
        } else if (a == "--lang") {
            static const char* const langs[] = {"en", "zh", "cn", "es", "pt", "it"};
            // Stays false when the value is missing as well as when it is unknown, so both cases
            // give the same message.
            bool known = false;
            if (i + 1 < argc)
                for (const char* l : langs) known = known || std::string(argv[i + 1]) == l;
            if (!known)
                f.error = "--lang needs one of en, zh, cn, es, pt, it";
            else
                f.lang = argv[++i];
        } else
            f.rest.push_back(a);
        // Stopping here keeps the first error from being overwritten; rest may then lack the later
        // arguments.
        if (!f.error.empty()) break;
    }
    // Each rule runs only while error is empty, so the first broken one is reported. autoplay()
    // also holds for a round limit alone, so "--autoplay-rounds 5 --autoplay-screens" passes
    // despite the message's wording.
    if (f.error.empty() && f.autoplayScreens && !f.autoplay()) f.error = "--autoplay-screens needs --autoplay N";
    if (f.error.empty() && f.layoutCheck && !f.autoplayScreens)
        f.error = "--layout-check needs --autoplay-screens (the run through the screens)";
    if (f.error.empty() && !f.lang.empty() && !f.autoplay()) f.error = "--lang needs --autoplay N";
    // Together with the rules above, pictures require the layout check, which requires screens
    // mode, which requires an auto-play run.
    if (f.error.empty() && !f.layoutShots.empty() && !f.layoutCheck) f.error = "--layout-shots needs --layout-check";
    return f;
}

std::string GameFlags::usage() {
    return "       game: [--debug] [--autoplay N [--autoplay-screens] [--autoplay-rounds R]] [--layout-check]\n"
           "             [--layout-shots DIR] [--lang L]\n"
           "             --debug: development run (debug panel, keys, F3 frame-rate overlay)\n"
           "             --autoplay N: plays N seasons headless in a fresh data folder, then prints\n"
           "             \"autoplay ok: ...\" (exit 0) or \"autoplay FAILED: ...\" (exit 1)\n"
           "             --layout-check: with --autoplay-screens, checks the layout of every screen the run\n"
           "             shows and of the others, opened in turn; last line \"layout ok: screens N widgets M\"\n"
           "             or \"layout FAILED: <screen> <widget path> <what>\" (exit 1)\n"
           "             --layout-shots DIR: with --layout-check, saves each checked screen as a PNG drawn\n"
           "             by the real renderer (SDL_VIDEODRIVER=offscreen needs no display)\n"
           "             --lang L: the language of the run: en, zh, cn, es, pt or it (default en)\n";
}
