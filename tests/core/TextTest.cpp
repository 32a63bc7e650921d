// Text look-ups, placeholders and the language switch.
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "career/MailConfProxy.h"
#include "career/NewsLangConfig.h"
#include "core/LM.h"
#include "core/SwitchLangCommand.h"
#include "core/career/LeagueStatusVO.h"
#include "matchday/MatchLangConfProxy.h"

#include <gtest/gtest.h>

TEST(LM, PlaceholdersMissingKeysAndCodes) {
    eng::test::Harness h;
    // The current language is shared static state, so the test sets it itself instead of relying
    // on what ran before.
    LM::setCURRENT_LANG(1);
    EXPECT_EQ(LM::getText("roundAndSeasonInfo", 3, 12), "Season 3, round 12");
    // Parameters count from zero: 7 fills #0#, and #1# stays visible because no second value was
    // passed.
    EXPECT_EQ(LM::getText("roundAndSeasonInfo", 7), "Season 7, round #1#");  // no parameter: stays
    EXPECT_EQ(LM::getText("noSuchKey"), "UD-noSuchKey");
    EXPECT_EQ(LM::getText("noSuchKey", 1, 2), "UD-noSuchKey");
    EXPECT_EQ(LM::getLangNameByID(2), "cn");
}

TEST(LM, EveryOccurrenceOfAPlaceholderIsFilled) {
    eng::test::Harness h;
    // A table of our own, to have a text with "#0#" twice, a repeated key and a missing language.
    std::string dir = h.dataDir() + "/res";
    eng::Paths::makeDirs(dir + "/lang");
    // The key k comes twice and the look-up below gives the second text, so a later entry replaces
    // an earlier one.
    eng::Files::writeAtomic(dir + "/lang/lang.xml",
                            "<Langs><lang><id>k</id><en>#0#</en></lang>"
                            "<lang><id>k</id><en>#0# and #0# (#1#)</en></lang>"
                            "<lang><id>noEs</id><en>x</en></lang></Langs>");
    std::string saved = eng::Paths::resourceDir();
    // The folder is switched before the language is set, both here and when the shipped texts are
    // put back. The checks in between are EXPECT, so a failed one still reaches the lines that
    // restore them.
    eng::Paths::setResourceDir(dir);
    LM::setCURRENT_LANG(1);
    EXPECT_EQ(LM::getText("k", 2.5, "b"), "2.5 and 2.5 (b)");
    LM::setCURRENT_LANG(3);
    EXPECT_EQ(LM::getText("noEs"), "");  // an entry without the language reads empty
    eng::Paths::setResourceDir(saved);
    LM::setCURRENT_LANG(1);
}

TEST(SwitchLangCommand, StoresSetsAndReloadsTheOtherTables) {
    eng::test::Harness h;
    NewsLangConfig::instance().getStrByID(World::loaded(), 1, LeagueStatusVO{});
    MailConfProxy::instance().dic();
    // Both tables must be loaded first, or the checks that the command unloads them would pass
    // without it doing anything.
    ASSERT_TRUE(NewsLangConfig::instance().loaded());
    ASSERT_TRUE(MailConfProxy::instance().loaded());
    SwitchLangCommand::excute(3);
    EXPECT_EQ(eng::Prefs::getInt("langID"), 3);
    EXPECT_EQ(LM::CURRENT_LANG(), 3);
    EXPECT_EQ(LM::getText("oneDay"), "1 día");
    // The match texts are already loaded in the new language, while the news and mail tables are
    // only dropped.
    EXPECT_EQ(MatchLangConfProxy::instance().loadedLang(), "es");
    EXPECT_FALSE(NewsLangConfig::instance().loaded());
    EXPECT_FALSE(MailConfProxy::instance().loaded());
    SwitchLangCommand::excute(1);
}
