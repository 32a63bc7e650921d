// Shared test entry: quiet console (warnings still print), resources from the source tree.
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::Log::setConsoleLevel(eng::LogLevel::Warning);
    eng::Paths::setResourceDir(TOUCHLINE_SOURCE_DIR "/resources");
    return RUN_ALL_TESTS();
}
