// Touchline: a football career game.
#include "engine/platform/App.h"

#include "app/Game.h"
#include "core/GameConfig.h"
#if TOUCHLINE_DEBUG_AIDS
#include "debug/AutoPlayRun.h"
#include "debug/GameFlags.h"
#endif

#include <cstdio>
#include <vector>

#if !TOUCHLINE_DEBUG_AIDS
// A build without the developer aids (TOUCHLINE_DEBUG_AIDS=OFF): the shell's own switches only.
int main(int argc, char** argv) {
    eng::AppOptions opts = eng::parseAppOptions(argc, argv);
    if (opts.help) {
        std::fputs(eng::appUsage().c_str(), stdout);
        return 0;
    }
    if (!opts.error.empty()) {
        std::fprintf(stderr, "touchline: %s\n%s", opts.error.c_str(), eng::appUsage().c_str());
        return 2;
    }
    eng::App app(opts);
    app.requireResources({"lang/lang.xml"});
    game::attach(app);
    return app.run();
}
#else
int main(int argc, char** argv) {
    GameFlags flags = GameFlags::parse(argc, argv);
    std::vector<char*> rest;
    for (std::string& a : flags.rest) rest.push_back(a.data());
    rest.push_back(nullptr);
    eng::AppOptions opts = eng::parseAppOptions(static_cast<int>(rest.size()) - 1, rest.data());
    if (opts.help) {
        std::fputs((eng::appUsage() + GameFlags::usage()).c_str(), stdout);
        return 0;
    }
    if (opts.error.empty()) opts.error = flags.error;
    if (!opts.error.empty()) {
        std::fprintf(stderr, "touchline: %s\n%s%s", opts.error.c_str(), eng::appUsage().c_str(),
                     GameFlags::usage().c_str());
        return 2;
    }
    if (flags.autoplay()) {
        // The bounded career run: headless, in its own data folder, with its own clocks.
        AutoPlayRun::Options o;
        o.seasons = flags.autoplaySeasons;
        o.rounds = flags.autoplayRounds;
        o.screens = flags.autoplayScreens;
        o.layoutCheck = flags.layoutCheck;
        o.lang = flags.lang;
        o.layoutShots = flags.layoutShots;
        o.seed = opts.seed >= 0 ? static_cast<uint64_t>(opts.seed) : 1;
        return AutoPlayRun::main(o, opts.dataDir, opts.resourceDir, [] { game::registerGame(); });
    }
    if (flags.debug) {
        // A development run: the debug switch and the developer aids.
        GameConfig::IS_DEBUG = true;
        GameConfig::DEV_BUILD = true;
    }
    eng::App app(opts);
    // Without its text table the game would show raw keys: the one file it cannot start without.
    app.requireResources({"lang/lang.xml"});
    game::attach(app);
    return app.run();
}
#endif
