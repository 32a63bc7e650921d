// Touchline: a football career game.
#include "app/Game.h"
#include "engine/platform/App.h"

#include <cstdio>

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
    // Without its text table the game would show raw keys: the one file it cannot start without.
    app.requireResources({"lang/lang.xml"});
    app.onSetup([](eng::Engine&) { game::registerGame(); });
    return app.run();
}
