// Preference flags: one-way flags, the two getter rules, page stars and locks.
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "core/Cookie.h"
#include "core/GameConfig.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
// One row per flag. The raw preference key lets the test write values the setter never would.
// byPresence marks getters that count a stored key as set even when its text is empty.
struct Flag {
    const char* key;
    bool byPresence;
    std::function<bool()> get;
    std::function<void(bool)> set;
};
// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::vector<Flag>& flags() {
    static const std::vector<Flag> f = {
        {"teamInfoHint", true, Cookie::teamInfoHint, Cookie::setTeamInfoHint},
        {"isGPConnectedBefore", true, Cookie::isGPConnectedBefore, Cookie::setIsGPConnectedBefore},
        {"noAds", true, Cookie::noAds, Cookie::setNoAds},
        {"seeWCPack", true, Cookie::seeWCPack, Cookie::setSeeWCPack},
        {"choosedCloth", false, Cookie::choosedCloth, Cookie::setChoosedCloth},
        {"gameFirstStart", false, Cookie::gameFirstStart, Cookie::setGameFirstStart},
        {"PREVIEW", false, Cookie::isReviewd, Cookie::setIsReviewd},
        {"submitScoreHint", false, Cookie::submitScoreHint, Cookie::setSubmitScoreHint},
        {"cupHint", false, Cookie::cupHint, Cookie::setCupHint},
    };
    return f;
}
}  // namespace

TEST(Cookie, FlagsAreOneWayAndKeepTheirGetterRule) {
    eng::test::Harness h;
    for (const Flag& f : flags()) {
        EXPECT_FALSE(f.get()) << f.key;
        f.set(false);  // any argument writes "true"
        EXPECT_EQ(eng::Prefs::getString(f.key), "true") << f.key;
        EXPECT_TRUE(f.get()) << f.key;
        // After a set both kinds of getter answer true. Only an empty stored text tells them
        // apart.
        eng::Prefs::setString(f.key, "");
        EXPECT_EQ(f.get(), f.byPresence) << f.key << ": an empty text";
    }
}

TEST(Cookie, PageStarsNeverGoDownAndUnlockTheNextPage) {
    eng::test::Harness h;
    EXPECT_EQ(Cookie::getPageStar(3), 0);
    Cookie::setPageStar(3, 3);
    Cookie::setPageStar(3, 2);
    EXPECT_EQ(Cookie::getPageStar(3), 3);
    // Page 1 is open without any stars. Page 5 stays locked until page 4 has one, and a single
    // star is enough.
    EXPECT_TRUE(Cookie::unlocked(1));
    EXPECT_FALSE(Cookie::unlocked(5));
    Cookie::setPageStar(4, 1);
    EXPECT_TRUE(Cookie::unlocked(5));
    // Debug mode opens page 9 though page 8 has no star. The switch is global, so it is put back
    // for later tests.
    GameConfig::IS_DEBUG = true;
    EXPECT_TRUE(Cookie::unlocked(9));
    GameConfig::IS_DEBUG = false;
    EXPECT_EQ(Cookie::langID(), 0);
}
