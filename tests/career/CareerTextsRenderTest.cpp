// Every mail type and every news headline reads whole in all six languages in a career played
// through the real round runners, with a club cup, a national team in a national cup and records:
// no placeholder is left and no text is missing.

#include "career/MailConfProxy.h"
#include "career/MailVO.h"
#include "career/NewsLangConfig.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CareerFixture.h"
#include "simulation/CupSimulator.h"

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

/** A cup of the season with these entrants, the first reaching the quarter-finals. */
CupStatusVO cupOf(int cupID, const std::vector<int>& entrants) {
    CupStatusVO c;
    c.cupID = cupID;
    c.round = 5;
    for (int id : entrants) {
        TeamStatusVO t;
        t.id = id;
        t.cupID = cupID;
        c.teamsStatus.push_back(t);
    }
    for (int id : entrants) c.knokoutTeams16.push_back({id, 0, false});
    c.knokoutTeams8.push_back({entrants.front(), 0, false});
    return c;
}

}  // namespace

TEST(CareerTexts, EveryMailAndHeadlineReadsWholeInEveryLanguage) {
    careerfixture::Career c;
    ASSERT_TRUE(c.ok);
    c.settle();
    LeagueStatusVO& vo = c.vo();
    // Four league rounds through the runner, the player scoring and assisting in each.
    for (int round = 1; round <= 4; ++round) {
        LeagueSession::instance().setEvo(AllEncounterUtil::getEncounterVO(vo.myTeam, vo.round, vo.myLeagueIndex, true));
        ASSERT_TRUE(LeagueSession::instance().evo());
        MatchResult mine = c.myResult();
        mine.playerGoals = 1;
        mine.playerAssist = 1;
        bool done = false;
        ASSERT_TRUE(HandleEndOfLeagueRoundThread::run(
            mine, vo.round, [&] { done = true; }, false, false));
        ASSERT_TRUE(c.stepUntil([&] { return done; }));
    }
    ASSERT_EQ(vo.records.size(), 4u);
    ASSERT_FALSE(vo.mails.empty()) << "the rounds' rules sent mails";
    // The season's cups as a draw would give them: his club in a club cup, his country in a nations cup.
    vo.myNationalTeam = TeamsConfigProxy::instance().getNationalTeam(vo.myNation);
    ASSERT_NE(vo.myNationalTeam, 0);
    const std::vector<TeamStatusVO> league = vo.teamsStatus[vo.myLeagueIndex];
    vo.cupStatus.push_back(cupOf(1, {vo.myTeam, league[1].id, league[2].id, league[3].id}));
    const auto& nations = TeamsConfigProxy::instance().nationalTeamList();
    vo.cupStatus.push_back(cupOf(4, {vo.myNationalTeam, nations[1]->id, nations[2]->id, nations[3]->id}));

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
            const std::string title = mails.getMailTitleByType(type, vo.myTeam, 45, itemOf(type));
            const std::string body = mails.getMailStrByType(type, vo.myTeam, 45, itemOf(type));
            EXPECT_EQ(faultOf(title), "") << type << " title: " << title;
            EXPECT_EQ(faultOf(body), "") << type << " body: " << body;
            const bool clubCup = type == MailVO::CUP_END_LEAGUE || type == MailVO::CUP_CHAMPION_LEAGUE;
            const bool nationsCup = type == MailVO::CUP_END_NATION || type == MailVO::CUP_CHAMPION_NATION;
            if (clubCup || nationsCup) {
                EXPECT_NE(body.find(clubCup ? "Champions Cup" : "World Cup"), std::string::npos) << body;
                if (type == MailVO::CUP_END_LEAGUE || type == MailVO::CUP_END_NATION) {
                    EXPECT_NE(body.find(CupSimulator::getOrderName(8)), std::string::npos) << body;
                }
            }
        }
        for (const MailVO& m : vo.mails)
            EXPECT_EQ(faultOf(mails.getMailStrByType(m.type, m.team, m.awardCoins, m.itemID)), "") << m.type;
        for (int id : NewsLangConfig::newsIds()) {
            const std::optional<std::string> line = news.getStrByID(id, vo);
            ASSERT_TRUE(line) << "news " << id;
            EXPECT_EQ(faultOf(*line), "") << "news " << id << ": " << *line;
        }
    }
    LM::setCURRENT_LANG(1);
    news.reset();
    LeagueSession::instance().setEvo(nullptr);
}
