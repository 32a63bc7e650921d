// Shared test entry: quiet console (warnings still print), resources from the source tree, and
// the kick scene's chances laid out the same whatever minute the clock reads (the start minute
// joins their random seed): minute 0, or TOUCHLINE_TEST_MINUTE to try another. Started as a child
// of a kill test (ChildProcess.h), it plays the role it is given instead of running the tests.
// The screens are linked as the game links them (game::linkScreens), so a screen a test opens
// without registering the whole game still opens the screens it leads to.
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include "ChildProcess.h"
#include "app/Game.h"
#include "services/GMTTimer.h"

#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::Log::setConsoleLevel(eng::LogLevel::Warning);
    eng::Paths::setResourceDir(TOUCHLINE_SOURCE_DIR "/resources");
    const char* minute = std::getenv("TOUCHLINE_TEST_MINUTE");
    GMTTimer::pinStartMinutes(minute ? std::atoi(minute) : 0);
    game::linkScreens();
    if (std::optional<int> code = child::runIfAsked()) return *code;
    return RUN_ALL_TESTS();
}
