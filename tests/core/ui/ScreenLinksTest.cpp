// The game's start-up sets every opener of the screen links: a folder that builds a screen
// others open, left out of game::linkScreens(), would leave the screens below it with a way out
// that throws at its first use (the start page's load button, a shop's close, ...).
#include "app/Game.h"
#include "core/ui/ScreenLinks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(ScreenLinks, TheGamesStartUpSetsEveryOpener) {
    const ScreenLinks linked = screenLinks();  // as the test entry linked them
    screenLinks() = ScreenLinks{};
    const std::vector<std::string> fresh = screenLinks().unset();
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), "careerHub"), fresh.end());
    EXPECT_NE(std::find(fresh.begin(), fresh.end(), "eventMatchResult"), fresh.end());

    game::linkScreens();
    EXPECT_EQ(screenLinks().unset(), std::vector<std::string>{});
    // Linking again (registerGame once per engine) leaves every opener set.
    game::linkScreens();
    EXPECT_EQ(screenLinks().unset(), std::vector<std::string>{});
    screenLinks() = linked;
}

}  // namespace
