// The device's per-install id: random, made once, kept in the preferences.
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/InstallId.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

// Reads the install id repeatedly under one harness, across a save and reload of the preferences,
// and then under a second harness with its own data. The first harness ends with its block, before
// the other is made.
TEST(InstallId, MadeOnceKeptAndNewForEachInstall) {
    std::string first;
    {
        eng::test::Harness h;
        first = eng::InstallId::get();
        EXPECT_TRUE(eng::InstallId::wellFormed(first)) << first;
        EXPECT_EQ(eng::InstallId::get(), first);
        EXPECT_EQ(eng::Prefs::getString(eng::InstallId::PREF_KEY), first);
        ASSERT_TRUE(eng::Prefs::save());
        eng::Prefs::reload();
        EXPECT_EQ(eng::InstallId::get(), first) << "it survives a restart";
    }
    eng::test::Harness other;  // another data folder: another install
    EXPECT_NE(eng::InstallId::get(), first);

    // Overwrites the stored id with a malformed one, so the next get must notice, warn and make
    // another.
    eng::Prefs::setString(eng::InstallId::PREF_KEY, "12|../x");
    eng::Log::Capture log;
    std::string fresh = eng::InstallId::get();
    EXPECT_TRUE(eng::InstallId::wellFormed(fresh)) << "a damaged id is replaced: it names files in the cloud";
    EXPECT_TRUE(log.hasWarning("install id"));
}
