#pragma once
// The game's own command-line switches, read before the shell's.

#include <string>
#include <vector>

/**
 * The switches the game reads itself: --debug (a development run), and the bounded auto-play run
 * (--autoplay N seasons, --autoplay-screens, --autoplay-rounds R, --layout-check, --lang L). parse() takes them out of
 * the command line and leaves every other argument, in order, for the shell (which also reads --seed,
 * --data-dir and --headless).
 */
struct GameFlags {
    bool debug = false;             ///< --debug
    int autoplaySeasons = 0;        ///< --autoplay N: 0 when no auto-play run was asked for
    bool autoplayScreens = false;   ///< --autoplay-screens: play match days through the screens
    int autoplayRounds = 0;         ///< --autoplay-rounds R: stop after league round R of the first season (0: off)
    bool layoutCheck = false;       ///< --layout-check: the auto-play run checks the layout of every screen
    std::string layoutShots;        ///< --layout-shots DIR: a picture of each checked screen (real renderer)
    std::string lang;               ///< --lang L: the run's language (en, zh, cn, es, pt, it); empty: English
    std::vector<std::string> rest;  ///< the other arguments (argv[0] first)
    std::string error;              ///< a bad value, empty when all is well

    static GameFlags parse(int argc, char** argv);
    /** The auto-play run was asked for (--autoplay, or --autoplay-rounds alone). */
    bool autoplay() const { return autoplaySeasons > 0 || autoplayRounds > 0; }
    static std::string usage();
};
