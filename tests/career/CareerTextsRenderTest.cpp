// Every mail type and every news headline reads whole in all six languages in a career played
// through the real round runners, with a club cup, a national team in a national cup and records:
// no placeholder is left and no text is missing.

#include "career/MailConfProxy.h"
#include "career/NewsLangConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/MailVO.h"
#include "simulation/CareerFixture.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace {

/** The item a mail of that type grants (the rules' gifts), 0 for none. */
int itemOf(const std::string& type) {
    return type == MailVO::FREE_SHOES ? 6 : type == MailVO::JOIN_WC_CONDITION ? 200 : 0;
}

/** What would show a reader that the text is not whole: a placeholder left, a missing text or key. */
std::string faultOf(const std::string& text) {
    static const std::regex placeholder("#[A-Za-z0-9]+#");
    std::smatch m;
    if (std::regex_search(text, m, placeholder)) return "placeholder " + m.str();
    if (text.empty() || text == MailConfProxy::UNDEFINED) return "no text";
    if (text.find("UD-") != std::string::npos) return "missing key";
    return "";
}

}  // namespace

TEST(CareerTexts, EveryMailAndHeadlineReadsWholeInEveryLanguage) {
    careerfixture::Career c;
    ASSERT_TRUE(c.ok);
    c.settle();
    // The first season through the real runners; called up at its end, he plays the second with his
    // club and, in 2018, for his country in the World Cup; the texts are read when it is over.
    ASSERT_NO_FATAL_FAILURE(careerfixture::playSeason(c));
    c.vo().exp = ExpUtil::getExp(c.vo().joinNationalTeamLv);
    careerfixture::changeSeason(c);
    LeagueStatusVO& vo = c.vo();
    ASSERT_NE(vo.myNationalTeam, 0);
    ASSERT_NO_FATAL_FAILURE(careerfixture::playSeason(c));
    ASSERT_FALSE(vo.records.empty());
    ASSERT_FALSE(vo.mails.empty()) << "the rounds' rules sent mails";
    const std::vector<const CupStatusVO*> clubCups =
        CupSimulator::getAllJoinedCups(*CookieForLeague::currentLeagueData(), vo.myTeam);
    const std::vector<const CupStatusVO*> nationCups =
        CupSimulator::getAllJoinedCups(*CookieForLeague::currentLeagueData(), vo.myNationalTeam);
    ASSERT_FALSE(clubCups.empty()) << "his club plays a cup";
    ASSERT_FALSE(nationCups.empty()) << "his country plays a cup";
    EXPECT_TRUE(CupSimulator::isAllMyCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()));
    // The season's own cup mails came as his sides' placings say: the title of the first cup won, else
    // the cup-end mail.
    auto sent = [&](const std::string& type) {
        return std::any_of(vo.mails.begin(), vo.mails.end(), [&](const MailVO& m) { return m.type == type; });
    };
    const bool clubTitle = CupSimulator::getCupChampion(World::loaded(), clubCups.front()) == vo.myTeam;
    const bool nationTitle = CupSimulator::getCupChampion(World::loaded(), nationCups.front()) == vo.myNationalTeam;
    EXPECT_EQ(sent(MailVO::CUP_CHAMPION_LEAGUE), clubTitle);
    EXPECT_EQ(sent(MailVO::CUP_CHAMPION_NATION), nationTitle);
    EXPECT_EQ(sent(MailVO::CUP_END_NATION), !nationTitle);

    MailConfProxy& mails = MailConfProxy::instance();
    NewsLangConfig& news = NewsLangConfig::instance();
    mails.reset();
    for (const std::string& type : MailVO::TYPES) {
        const auto row = mails.dic().find(type);
        ASSERT_NE(row, mails.dic().end()) << type;
        EXPECT_EQ(row->second.type, type);
        EXPECT_EQ(row->second.titleDic.size(), LM::LANG_ARR.size()) << type;
        EXPECT_EQ(row->second.strDic.size(), LM::LANG_ARR.size()) << type;
    }
    for (int lang = 0; lang < static_cast<int>(LM::LANG_ARR.size()); ++lang) {
        LM::setCURRENT_LANG(lang);
        news.reset();
        SCOPED_TRACE(LM::currentLangName());
        for (const std::string& type : MailVO::TYPES) {
            const std::string title = mails.getMailTitleByType(World::loaded(), vo, type, vo.myTeam, 45, itemOf(type));
            const std::string body = mails.getMailStrByType(World::loaded(), vo, type, vo.myTeam, 45, itemOf(type));
            EXPECT_EQ(faultOf(title), "") << type << " title: " << title;
            EXPECT_EQ(faultOf(body), "") << type << " body: " << body;
            const bool clubCup = type == MailVO::CUP_END_LEAGUE || type == MailVO::CUP_CHAMPION_LEAGUE;
            const bool nationsCup = type == MailVO::CUP_END_NATION || type == MailVO::CUP_CHAMPION_NATION;
            if (clubCup || nationsCup) {
                // The first cup his side plays this season, with his side's placing in it.
                const CupStatusVO* cup = (clubCup ? clubCups : nationCups).front();
                const int side = clubCup ? vo.myTeam : vo.myNationalTeam;
                EXPECT_NE(body.find(cup->info(World::loaded())->name), std::string::npos) << body;
                if (type == MailVO::CUP_END_LEAGUE || type == MailVO::CUP_END_NATION) {
                    const std::string order =
                        CupSimulator::getOrderName(CupSimulator::getOrder(World::loaded(), side, cup));
                    EXPECT_NE(body.find(order), std::string::npos) << body;
                }
            }
        }
        for (const MailVO& m : vo.mails)
            EXPECT_EQ(faultOf(mails.getMailStrByType(World::loaded(), vo, m.type, m.team, m.awardCoins, m.itemID)), "")
                << m.type;
        for (int id : NewsLangConfig::newsIds()) {
            const std::optional<std::string> line = news.getStrByID(World::loaded(), id, vo);
            ASSERT_TRUE(line) << "news " << id;
            EXPECT_EQ(faultOf(*line), "") << "news " << id << ": " << *line;
        }
    }
    LM::setCURRENT_LANG(1);
    news.reset();
    LeagueSession::instance().setEvo(nullptr);
}
