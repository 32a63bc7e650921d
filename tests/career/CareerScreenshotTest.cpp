// The career's own screens drawn by the real renderer on the offscreen driver and looked at: the hub,
// the first-contract offers, the contract to sign with its name field, the slot picker, the reward
// screen once it has counted up, and a season-end card.

#include "../GLScene.h"
#include "../matchday/MatchDayDriver.h"
#include "career/InitLeagueSession.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/LeagueOrCupEndView.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "progression/ui/MyMatchResultView.h"

#include <gtest/gtest.h>

using namespace matchday;

TEST(CareerScreenshot, HubWizardRewardsAndSeasonEnd) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    MatchDay day(*s.h);
    ASSERT_TRUE(day.ok);
    s.h->loadScene("LeagueScene");
    ASSERT_TRUE(day.waitHub());
    s.h->runFor(1.2f);
    s.check("career_hub", {LM::getText("hubMail"), LM::getText("hubShop"), LM::getText("tablesBtn"),
                           LM::getText("hubActivity"), LM::getText("replays"), LM::getText("hubMore")});

    // The reward screen of a match with two goals and an assist, counted up.
    eng::Object::destroy(&LeagueMainView::instance->object());
    MatchResult r;
    r.team1 = day.vo().myTeam;
    r.team2 = 8;
    r.team1Goals = 2;
    r.playerGoals = 2;
    r.playerAssist = 1;
    r.passSucess = 3;
    MyMatchResultView* reward = MyMatchResultView::create(r);
    ASSERT_NE(reward, nullptr);
    s.h->runFor(5.0f);
    s.check("career_reward");
    eng::Object::destroy(&reward->object());

    // A season-end card of the league.
    LeagueSession::instance().setEvo(LeagueMainView::nextFixture());
    LeagueOrCupEndView* end = LeagueOrCupEndView::create();
    ASSERT_NE(end, nullptr);
    s.h->runFor(1.5f);
    s.check("career_season_end");
    eng::Object::destroy(&end->object());

    // The wizard: the offers, the contract with its name field, the slot picker (slot 0 in use).
    CookieForLeague::clearCurrentLeagueData();
    auto wizard = std::make_shared<InitLeagueSession>();
    wizard->myNation = 1;
    ChooseFirstContractView* offers = ChooseFirstContractView::create(wizard);
    ASSERT_NE(offers, nullptr);
    s.h->runFor(1.5f);
    s.check("career_first_contracts");
    ASSERT_FALSE(offers->res.empty());
    const PendingContractVO offer = ChooseFirstContractView::offerOf(*offers->res.front());
    eng::Object::destroy(&offers->object());
    ContractDetailView* detail = ContractDetailView::create(offer, nullptr);
    ASSERT_NE(detail, nullptr);
    detail->type = ContractDetailViewType::FIRST_CONTRACT;
    s.h->runFor(1.5f);
    s.check("career_contract_detail");
    eng::Object::destroy(&detail->object());
    ChooseDataSlotView* picker = ChooseDataSlotView::create(false);
    ASSERT_NE(picker, nullptr);
    s.h->runFor(1.5f);
    s.check("career_slot_picker");
}
