// A new player's first career, headless through real input: New on the start page, the tutorial
// skipped, the wizard (nation, an offer, a typed name, an empty slot), the games profile offer turned
// down, the hub, the first match day with every chance kicked in the kick scene, the reward screen,
// the round's results and mini standings, the hub of round 2; then Load on the start page goes on.

#include "engine/platform/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include "../kickscene/AttemptDriver.h"
#include "../matchday/MatchDayDriver.h"
#include "career/ContractGenerator.h"
#include "career/InitLeagueSession.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ChooseNationView.h"
#include "career/ui/ContractDetailView.h"
#include "career/ui/DataSlotRender.h"
#include "career/ui/MailHintView.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/Alert.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/scene/PauseView.h"
#include "matchday/ui/UseGTCDView.h"
#include "progression/ui/MyMatchResultView.h"
#include "replay/CookieForReplay.h"
#include "services/ui/ConnectGPlayView.h"

#include <gtest/gtest.h>

using namespace matchday;

namespace {

std::string flowLabel(eng::Object& root, const std::string& path) {
    eng::Object* o = root.find(path);
    auto* t = o ? o->getComponent<eng::ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

template <class T>
T* find() {
    return eng::Object::findObjectOfType<T>();
}

}  // namespace

class FirstCareerFlow : public ::testing::Test {
protected:
    eng::test::Harness h;
    MatchDay day{h};  // the match-day driver (its own career is removed below)
    AttemptDriver kicks{h};
    const int slot = 1;
    std::string key() const { return CookieForLeague::getNameBySlotIndex(slot); }

    void SetUp() override {
        ASSERT_TRUE(day.ok);
        for (int s = 0; s < 3; ++s) {
            CookieForLeague::deleteSlot(CookieForLeague::getNameBySlotIndex(s), s);
            CookieForReplay::deleteSlot(s);
        }
        CookieForLeague::clearCurrentLeagueData();
    }
    /** Waits for a screen of type T to be up and done sliding in; the screen, or null. */
    template <class T>
    T* waitFor(float settle = 1.2f) {
        T* v = nullptr;
        day.stepUntil([&] { return (v = find<T>()) != nullptr && v->started(); });
        if (v) h.runFor(settle);
        return find<T>();
    }
    eng::Object* continueButton() {
        MatchSimulateView* v = MatchDay::view();
        eng::Object* b = v ? v->object().find("Panel/bottom/continue/continueBtn") : nullptr;
        return b && b->activeInHierarchy() ? b : nullptr;
    }
    /** Plays until the continue button shows, kicking every user chance to win it. */
    bool playPeriod() {
        return day.stepUntil(
            [&] {
                MatchSimulator* s = MatchSimulator::instance.get();
                if (s && s->isWaitingPlayerOperate()) {
                    EXPECT_TRUE(day.playChance(true).played);
                }
                return continueButton() && MatchSimulator::instance && !MatchSimulator::instance->isRunning() &&
                       eng::Engine::get().scenes().activeSceneName() == "LeagueScene";
            },
            60000);
    }
    bool tapContinue() {
        h.runFor(0.3f);
        eng::Object* b = continueButton();
        if (!b) return false;
        h.tap(MatchDay::centre(b));
        return true;
    }
    std::optional<std::vector<uint8_t>> slotBytes() { return CookieForLeague::retrive(key()); }
};

TEST_F(FirstCareerFlow, FromNewToTheSecondRoundAndBackThroughLoad) {
    // The start page's New: the tutorial's first lesson, skipped from the pause menu.
    h.loadScene("StartScene");
    ASSERT_TRUE(day.stepUntil([] { return StartPageView::instance && StartPageView::instance->started(); }));
    h.runFor(1.5f);
    ASSERT_TRUE(day.tap(StartPageView::instance->object(), "Panel/btns/newBtn"));
    ASSERT_TRUE(day.stepUntil([] { return eng::Engine::get().scenes().activeSceneName() == "KickScene"; }, 600));
    h.step(3);
    kicks.closeTutorial();
    eng::Object* pauseBtn = eng::Object::findByName("PauseBtn");
    ASSERT_TRUE(pauseBtn && pauseBtn->activeInHierarchy());
    kicks.tapUI(pauseBtn);
    h.runFor(1.2f);
    PauseView* pause = find<PauseView>();
    ASSERT_NE(pause, nullptr);
    kicks.tapUI(pause->object().find("Panel/btns/skipBtn"));

    // The nation list, in its order.
    ChooseNationView* nations = waitFor<ChooseNationView>();
    ASSERT_NE(nations, nullptr);
    EXPECT_EQ(eng::Engine::get().scenes().activeSceneName(), "LeagueScene");
    SimpleVList* nationList = nations->object().find("Panel/mask/list")->getComponent<SimpleVList>();
    ASSERT_GT(nationList->getRenderNum(), 1);
    const NationVOPtr nation = ChooseNationView::sortedNations()[1];
    const InitLeagueSessionPtr wizard = nations->wizard;
    ASSERT_NE(wizard, nullptr);
    h.tap(MatchDay::centre(nationList->getRender(1)));
    h.runFor(0.2f);
    EXPECT_EQ(wizard->myNation, nation->id);

    // The offers: one weaker club of each bottom league, the nation's first, priced as generated.
    ChooseFirstContractView* offers = waitFor<ChooseFirstContractView>();
    ASSERT_NE(offers, nullptr);
    EXPECT_FALSE(find<ChooseNationView>());
    EXPECT_EQ(offers->wizard, wizard) << "the nation list hands its choices on";
    ASSERT_FALSE(offers->res.empty());
    SimpleVList* offerList = offers->object().find("Panel/mask/list")->getComponent<SimpleVList>();
    ASSERT_EQ(offerList->getRenderNum(), static_cast<int>(offers->res.size()));
    bool othersBegun = false;
    for (int i = 0; i < offerList->getRenderNum(); ++i) {
        const TeamVOPtr& t = offers->res[static_cast<size_t>(i)];
        othersBegun |= t->nationID != nation->id;
        if (othersBegun) {
            EXPECT_NE(t->nationID, nation->id) << "the nation's clubs come first";
        }
        const auto* shown = offerList->getRender(i)->getComponent<ARender>()->dataAs<PendingContractVO>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->contract, ContractGenerator(World::loaded(), CookieForLeague::currentLeagueData().get())
                                       .generate(t->id, t->initLeagueIndex))
            << t->name;
    }
    const PendingContractVO first = *offerList->getRender(0)->getComponent<ARender>()->dataAs<PendingContractVO>();
    h.tap(MatchDay::centre(offerList->getRender(0)));

    // The contract to sign: a name typed with markup and a control character is kept clean.
    ContractDetailView* detail = waitFor<ContractDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->type, ContractDetailViewType::FIRST_CONTRACT);
    EXPECT_EQ(detail->wizard, wizard);
    EXPECT_EQ(wizard->teamID, first.team);
    eng::Object* field = detail->object().find("Panel/sign/InputField");
    ASSERT_TRUE(field && field->activeInHierarchy());
    EXPECT_FALSE(detail->object().find("Panel/status")->activeSelf());
    h.tap(MatchDay::centre(field));
    h.step();
    eng::Input::queueText("  Ayo <color=#ff0000>Star</color>\x07 #0#");
    h.step(2);
    ASSERT_TRUE(day.tap(detail->object(), "Panel/bottom/confirmBtn"));

    // The slot picker: an empty slot is taken at once.
    ChooseDataSlotView* picker = waitFor<ChooseDataSlotView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->wizard, wizard);
    EXPECT_EQ(wizard->playerName, "Ayo Star #0#");
    EXPECT_FALSE(picker->forLoad);
    EXPECT_EQ(flowLabel(picker->object(), "Panel/top/Text"), LM::getText("forSave"));
    ASSERT_TRUE(day.tap(picker->object(), "Panel/slots/slot" + std::to_string(slot)));
    h.step(2);
    EXPECT_FALSE(Alert::instance) << "an empty slot asks nothing";
    const auto& career = CookieForLeague::currentLeagueData();
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(CookieForLeague::current_league_name, key());
    std::shared_ptr<LeagueStatusVO> saved = CookieForLeague::getLeagueData(key());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->myPlayerName, "Ayo Star #0#");
    EXPECT_EQ(saved->myTeam, first.team);
    EXPECT_EQ(saved->season, 1);
    EXPECT_EQ(saved->round, 1);
    EXPECT_EQ(saved->startYear, 2017);
    EXPECT_EQ(saved->energy, 6);
    EXPECT_EQ(saved->coin, first.contract.transterFee);
    ASSERT_TRUE(saved->myContract.has_value());
    EXPECT_EQ(*saved->myContract, first.contract);

    // The games profile offer, turned down: the hub with the first fixture and the typed name as typed.
    ConnectGPlayView* gplay = waitFor<ConnectGPlayView>(1.5f);
    ASSERT_NE(gplay, nullptr);
    ASSERT_TRUE(day.tap(gplay->object(), "Panel/btns/cancelBtn"));
    ASSERT_TRUE(day.waitHub());
    h.runFor(1.0f);  // its parts slide in
    LeagueMainView* hub = LeagueMainView::instance.get();
    EXPECT_EQ(flowLabel(hub->object(), "Panel/top/Panel/nameTxt").rfind("Ayo Star #0#", 0), 0u);
    EXPECT_TRUE(hub->object().find("Panel/nextMatch/info")->activeInHierarchy());
    EXPECT_NE(flowLabel(hub->object(), "Panel/timeTxt").find(LM::getText("round_", 1)), std::string::npos);
    EXPECT_FALSE(career->mails.empty()) << "the new career's first mail";
    day.stepUntil(MatchDay::idle, 600);

    // The match: Start spends an energy point and saves it; nothing more is written until OK.
    ConfirmNextMatchView* pre = nullptr;
    ASSERT_TRUE(day.tap(hub->object(), "Panel/startBtnBig"));
    // Unread mail: the reminder comes first; playing on goes to the confirmation.
    MailHintView* reminder = waitFor<MailHintView>(1.0f);
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(day.tap(reminder->object(), "Panel/cancelBtn"));
    ASSERT_TRUE(day.stepUntil([&] { return (pre = find<ConfirmNextMatchView>()) != nullptr; }));
    h.runFor(1.0f);
    ASSERT_TRUE(day.tap(pre->object(), "Panel/startBtn"));
    ASSERT_TRUE(day.stepUntil([] { return MatchSimulator::instance && MatchSimulator::instance->isRunning(); }));
    ASSERT_TRUE(day.stepUntil([] { return !BackgroundSaver::busy(); }, 600));
    const auto afterStart = slotBytes();
    ASSERT_TRUE(afterStart.has_value());
    EXPECT_EQ(CookieForLeague::getLeagueData(key())->energy, 5);
    MatchSimulator::instance->timeScale = 0.1f;
    ASSERT_TRUE(playPeriod());
    ASSERT_TRUE(tapContinue());
    ASSERT_TRUE(playPeriod());
    day.stepUntil([] { return !find<UseGTCDView>(); }, 600);
    ASSERT_TRUE(tapContinue());

    // The reward screen counts up; OK pays, saves once and goes on to the results.
    MyMatchResultView* reward = nullptr;
    ASSERT_TRUE(day.stepUntil([&] { return (reward = find<MyMatchResultView>()) != nullptr; }));
    const int coinsBefore = career->coin, expBefore = career->exp;
    ASSERT_TRUE(day.stepUntil([reward] { return reward->closeBtn && reward->closeBtn->interactable; }, 600));
    EXPECT_EQ(slotBytes(), afterStart) << "nothing written from the start to OK";
    const int shownCoins = std::stoi(flowLabel(reward->object(), "Panel/total/coin/Text"));
    const int shownExp = std::stoi(flowLabel(reward->object(), "Panel/total/expBar/Text"));
    EXPECT_EQ(shownCoins, reward->totalCoin);
    EXPECT_EQ(shownExp, reward->totalExp);
    EXPECT_GT(shownCoins, 0);
    const int extraCoin = reward->extraCoin, extraExp = reward->extraExp;
    ASSERT_TRUE(day.takeRewards(reward->object()));
    ASSERT_TRUE(day.throughRoundEnd());
    ASSERT_TRUE(day.waitHub());
    EXPECT_EQ(career->round, 2);
    EXPECT_EQ(career->coin, coinsBefore + shownCoins + extraCoin);
    EXPECT_EQ(career->exp, expBefore + shownExp + extraExp);
    saved = CookieForLeague::getLeagueData(key());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->round, 2);
    EXPECT_EQ(saved->totalWeeks, 1);
    EXPECT_EQ(saved->records.size(), 1u);
    EXPECT_EQ(saved->coin, career->coin);
    EXPECT_EQ(saved->exp, career->exp);
    EXPECT_EQ(saved->energy, 5);
    EXPECT_NE(flowLabel(LeagueMainView::instance->object(), "Panel/timeTxt").find(LM::getText("round_", 2)),
              std::string::npos);

    // Load on the start page picks the slot up where it was.
    CookieForLeague::clearCurrentLeagueData();
    h.loadScene("StartScene");
    ASSERT_TRUE(day.stepUntil([] { return StartPageView::instance && StartPageView::instance->started(); }));
    h.runFor(1.5f);
    ASSERT_TRUE(day.tap(StartPageView::instance->object(), "Panel/btns/loadBtn"));
    ChooseDataSlotView* loader = waitFor<ChooseDataSlotView>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->forLoad);
    EXPECT_EQ(flowLabel(loader->object(), "Panel/slots/slot" + std::to_string(slot) + "/Panel/roundTxt"),
              LM::getText("roundAndSeasonInfo", 1, 2));
    ASSERT_TRUE(day.tap(loader->object(), "Panel/slots/slot0"));  // empty: nothing happens
    h.runFor(0.5f);
    EXPECT_TRUE(find<ChooseDataSlotView>());
    ASSERT_TRUE(day.tap(loader->object(), "Panel/slots/slot" + std::to_string(slot)));
    ASSERT_TRUE(day.waitHub());
    ASSERT_NE(CookieForLeague::currentLeagueData(), nullptr);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->round, 2);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, "Ayo Star #0#");
}
