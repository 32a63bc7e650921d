// The shell refuses to start what cannot work, with one line that says why and a non-zero exit:
// a resources folder that is missing, unreadable or lacks what the game needs, and a window that
// cannot be opened (unless a headless run was asked for).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/App.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

namespace {
/** Runs the shell on options and gives back its exit code; the resources folder is restored after. */
int runShell(AppOptions o, const std::vector<std::string>& required = {"lang/lang.xml"}) {
    const std::string resources = Paths::resourceDir();
    o.dataDir = (std::filesystem::temp_directory_path() / "touchline-app-start").string();
    o.frames = 2;
    App app(o);
    app.requireResources(required);
    int code = app.run();
    Paths::setResourceDir(resources);
    return code;
}
}  // namespace

TEST(AppStart, MissingOrIncompleteResourcesAreOneErrorLineAndANonZeroExit) {
    const std::string empty = (std::filesystem::temp_directory_path() / "touchline-no-resources").string();
    std::filesystem::create_directories(empty);
    struct Case {
        std::string folder;
        const char* says;
    };
    const Case cases[] = {{"/no/such/folder", "the resources folder /no/such/folder cannot be read"},
                          {empty, "lacks lang/lang.xml"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        AppOptions o;
        o.headless = true;
        o.resourceDir = c.folder;
        Log::Capture log;
        EXPECT_EQ(runShell(o), App::kExitBadStart);
        ASSERT_EQ(log.warnings().size(), 1u);
        EXPECT_TRUE(log.hasWarning(c.says)) << log.warnings()[0];
    }
}

TEST(AppStart, AWindowThatCannotOpenEndsTheRunUnlessItIsHeadless) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    AppOptions o;
    o.width = o.height = 99999;
    {
        Log::Capture log;
        EXPECT_EQ(runShell(o), App::kExitBadStart);
        ASSERT_EQ(log.warnings().size(), 1u);
        EXPECT_TRUE(log.hasWarning("--headless runs without a window")) << log.warnings()[0];
    }
    o.headless = true;
    SceneManager::registerScene("EmptyScene", [] {});
    o.startScene = "EmptyScene";
    EXPECT_EQ(runShell(o, {}), 0);  // no window wanted: the run goes on
}
