// What the inbox reads: the mail texts of the current language filled from the career, the order of
// the mails, their age, and the reading of odd texts.

#include "engine/core/Log.h"

#include "CareerRulesFixture.h"
#include "career/MailBoxUtil.h"
#include "career/MailConfProxy.h"
#include "core/LM.h"
#include "core/SwitchLangCommand.h"
#include "core/data/NationConfProxy.h"
#include "core/data/World.h"

#include <gtest/gtest.h>

using namespace careerrules;

namespace {

struct MailReader : ::testing::Test {
    Career c;
    LeagueStatusVO& vo = c.vo;
    // The texts are one shared instance, so whatever a test loads into it stays until TearDown.
    MailConfProxy& texts = MailConfProxy::instance();
    void TearDown() override {
        // Drops the texts a test loaded itself and goes back to English, so the next test reads
        // the shipped texts and does not depend on the order of the tests.
        texts.reset();
        LM::setCURRENT_LANG(1);
    }
};

MailVO mailOf(int id, bool readed, int startRound = 1) {
    MailVO m;
    m.type = MailVO::CLUB_WIN_3;
    m.id = id;
    m.readed = readed;
    m.startRound = startRound;
    return m;
}

}  // namespace

TEST_F(MailReader, NewestMailsComeFirstWhateverTheirReadStateAndTheUnreadAreCounted) {
    // The read mail lies between two unread ones. Sorting by read state would move it, while
    // sorting by age alone gives 2, 1, 0.
    vo.mails = {mailOf(0, false), mailOf(1, true), mailOf(2, false)};
    std::vector<int> ids;
    for (const MailVO& m : MailBoxUtil::getSortedMails(vo)) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(MailBoxUtil::unreadCount(vo), 2);
    EXPECT_TRUE(MailBoxUtil::getSortedMails(LeagueStatusVO{}).empty());
}

TEST_F(MailReader, AMailsAgeCountsTheWeeksSinceItCame) {
    // The mail came in round 5. In round 8 it is 8 - 5 = 3 weeks old. In round 1 of a new season
    // the difference is -4, which must read as this week and not as a negative age.
    const MailVO m = mailOf(0, false, 5);
    EXPECT_EQ(MailBoxUtil::getTimeStr(m, 5), LM::getText("this_week"));
    EXPECT_EQ(MailBoxUtil::getTimeStr(m, 8), LM::getText("weeksago_", 3));
    EXPECT_EQ(MailBoxUtil::getTimeStr(m, 8), "3 wk ago");
    EXPECT_EQ(MailBoxUtil::getTimeStr(m, 1), LM::getText("this_week")) << "a new season's round";
}

TEST_F(MailReader, TitlesAndBodiesAreFilledFromTheCareerAsItIsNow) {
    // The '|' parts the title from the body, and the marks between '#' signs are filled when a
    // text is asked for, not when it is loaded.
    texts.loadFromText(
        "<Mails><mail><type>CUP_END_LEAGUE</type><en>#t#: #c# coins for #i#|#p# of #t#, #c# for #cup# (#order#)"
        "</en></mail><mail><type>JOIN_WC_CONDITION</type><en>Call-up|#p#, reach level #level# with #i# for "
        "#nation#.</en></mail></Mails>");
    // The small cup is drawn without the club, so the cup named in the mail must be the big one,
    // although it was drawn second.
    c.drawCup(SMALL_CUP, false);
    c.drawCup(BIG_CUP);
    c.playCup(BIG_CUP, CupRun{8});
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::CUP_END_LEAGUE, MY_TEAM, 28, 6),
              "T1: 28 coins for " + World::loaded().items().getItemVOByID(6)->name());
    EXPECT_EQ(texts.getMailStrByType(World::loaded(), vo, MailVO::CUP_END_LEAGUE, MY_TEAM, 28, 0),
              "Ayo of T1, 28 for Grand Cup (" + LM::getText("runnerup") + ")")
        << "the first cup the club plays this season";
    // A team or item id of 0 names nothing, so those marks stay as written, while an amount of 0
    // is a real number and is filled in.
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::CUP_END_LEAGUE, 0, 0, 0), "#t#: 0 coins for #i#")
        << "no club and no item named";

    // The level comes from the career at the time of reading, not from the mail, so setting it now
    // changes the text.
    vo.joinNationalTeamLv = 9;
    EXPECT_EQ(texts.getMailStrByType(World::loaded(), vo, MailVO::JOIN_WC_CONDITION, MY_TEAM, 0, 200),
              "Ayo, reach level 9 with " + World::loaded().items().getItemVOByID(200)->name() + " for " +
                  NationConfProxy::instance().getNationByID(10000)->name + ".");
}

TEST_F(MailReader, ATypedNameIsShownAsTypedNeverFilledAgain) {
    texts.loadFromText("<Mails><mail><type>CLUB_HAT_TRICK</type><en>#t# and #p#|#p# at #t#: #c#</en></mail></Mails>");
    // The names themselves look like marks. Replacing one mark after another would turn the
    // \"#c#\" in the player's name into 3; filling the template in one pass leaves typed names
    // alone.
    vo.myPlayerName = "#c# #t#";
    vo.customTeamVO.teamID = MY_TEAM;
    vo.customTeamVO.name = "#p# FC";
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::CLUB_HAT_TRICK, MY_TEAM, 3, 0), "#p# FC and #p#");
    EXPECT_EQ(texts.getMailStrByType(World::loaded(), vo, MailVO::CLUB_HAT_TRICK, MY_TEAM, 3, 0),
              "#c# #t# at #p# FC: 3");
}

TEST_F(MailReader, OddTextsReadAsSomethingAndAnUnknownTypeIsReported) {
    {
        eng::Log::Capture log;
        // FREE_GEMS appears twice. The later entry replaces the earlier one whole, so its empty
        // Spanish text counts and \"Gemas\" from the first entry is not used.
        texts.loadFromText(
            "<Mails><mail><type>FREE_GEMS</type><en></en><es>Gemas|Para ti</es></mail>"
            "<mail><type>REVIEW</type><en>Rate us</en></mail>"
            "<mail><type>FREE_GEMS</type><en>Gems|For you</en><es></es></mail></Mails>");
        EXPECT_TRUE(log.hasWarning("mail REVIEW en has no '|'"));
        EXPECT_TRUE(log.hasWarning("mail error zh in REVIEW"));
    }
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::FREE_GEMS, 0, 0, 0), "Gems")
        << "a later mail of a type wins";
    // Without a '|' the whole text serves as title and as body.
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::REVIEW, 0, 0, 0), "Rate us");
    EXPECT_EQ(texts.getMailStrByType(World::loaded(), vo, MailVO::REVIEW, 0, 0, 0), "Rate us");
    // Language 3 is Spanish. An empty Spanish text reads as undefined, while a missing one falls
    // back to English; the two cases are kept apart.
    LM::setCURRENT_LANG(3);
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::FREE_GEMS, 0, 0, 0), "undefined")
        << "an empty text";
    EXPECT_EQ(texts.getMailStrByType(World::loaded(), vo, MailVO::FREE_GEMS, 0, 0, 0), "undefined");
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::REVIEW, 0, 0, 0), "Rate us")
        << "no Spanish: the English";
    // The first capture ended with its block, so a new one is needed to catch the warning for a
    // type that has no text at all.
    eng::Log::Capture log;
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::ITEM_EXPIRE, 0, 0, 0), "undefined");
    EXPECT_TRUE(log.hasWarning("ITEM_EXPIRE is not found in MailConfProxy"));
}

TEST_F(MailReader, ALanguageSwitchReadsTheTextsAgain) {
    // Nothing was loaded by hand here: asking for a title reads the texts when they are not loaded
    // yet.
    const std::string english = texts.getMailTitleByType(World::loaded(), vo, MailVO::FREE_GEMS, MY_TEAM, 0, 0);
    ASSERT_TRUE(texts.loaded());
    SwitchLangCommand::excute(3);
    // The switch only drops the texts, and the next question reads them again in the new language.
    EXPECT_FALSE(texts.loaded());
    const std::string spanish = texts.getMailTitleByType(World::loaded(), vo, MailVO::FREE_GEMS, MY_TEAM, 0, 0);
    EXPECT_NE(spanish, english);
    EXPECT_EQ(spanish, texts.dic().at(MailVO::FREE_GEMS).titleDic.at("es"));
    SwitchLangCommand::excute(1);
    EXPECT_EQ(texts.getMailTitleByType(World::loaded(), vo, MailVO::FREE_GEMS, MY_TEAM, 0, 0), english);
}
