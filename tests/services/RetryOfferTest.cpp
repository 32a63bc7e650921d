// The retry offers after a lost attempt: the gem price by mode, season,
// round, retries and the free-rewind shoes; when the offer is skipped; the
// countdown and its ticks; paying and replaying; short of gems; the shop
// covering the offer; the video offer's endings. Played on the scenes and
// the offer templates the game registers.
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "ServicesTestKit.h"
#include "app/Game.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/EncounterVO.h"
#include "core/career/LeagueSession.h"
#include "core/data/EventVO.h"
#include "core/data/World.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "modes/ui/ArcadeResultView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/TopMainView.h"
#include "replay/ui/ReplayManager.h"
#include "services/GMTTimer.h"
#include "services/UAManager.h"
#include "services/ui/RetryCountdown.h"
#include "services/ui/RewindByAdsView.h"
#include "services/ui/RewindView.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using eng::Object;
using svctest::tapUI;

namespace {

/** The shoe with the free-rewind buff. */
constexpr int FREE_REWIND_SHOE = 17;

// Checks the retry offers by setting up the state they read, creating the view and moving time
// forward in the harness. Price and skip rules are asked of RewindView's static functions in
// tables; the other tests tap buttons or let the countdown run, then look at gems, retry count,
// views and the active scene. The career, the attempt and the ad service live outside the fixture,
// so each test sets them before creating an offer and TearDown resets them. VideoOffer adds an ad
// service whose videos end when the test says so.
class RetryFixture : public ::testing::Test {
protected:
    // The game is registered first because the scene is loaded by name, and the attempt is
    // launched before the scene that runs with it.
    void SetUp() override {
        game::registerGame();
        AttemptSession::launch(AttemptSession::leagueChance(AttemptSession{}));
        h.loadScene("LeagueScene");
        h.step();
    }
    // These three outlive the fixture and would otherwise carry over into the next test.
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        AttemptSession::launch(AttemptSession{});
        UAManager::setService(nullptr);
    }
    // Makes a new career the current one and returns the same object, so a test sees gems spent by
    // the offer through the returned pointer.
    std::shared_ptr<LeagueStatusVO> career(int season, int round, int gems = 0) {
        auto r = std::make_shared<LeagueStatusVO>();
        r->season = season;
        r->round = round;
        r->gems = gems;
        CookieForLeague::setCurrentLeagueData(r);
        return r;
    }
    // The shoe is added to the career's items first and then put on.
    static void wearFreeRewindShoes(LeagueStatusVO& r) {
        r.addItem(FREE_REWIND_SHOE, GMTTimer::nowLocalSeconds());
        r.addUsingItem(World::loaded(), FREE_REWIND_SHOE, GMTTimer::nowLocalSeconds());
    }
    eng::Object* child(RewindView* v, const std::string& path) { return v->object().find(path); }
    // A path that finds no node gives an empty string, so a comparison fails instead of
    // dereferencing null.
    std::string text(eng::Component* v, const std::string& path) {
        Object* o = v->object().find(path);
        return o ? o->getComponent<eng::ui::Text>()->text() : "";
    }
    eng::test::Harness h;
};

TEST_F(RetryFixture, TheGemPriceOfARetry) {
    // In the case names R is the retries already taken and M is R, less one with the free-rewind
    // shoes. In season 1, rounds 1-3 are free; in rounds 4-10 an even M is free and an odd M costs
    // (M + 1) / 2, so M 3 costs 2 and M 5 costs 3. The later league cases cost M + 1. Event
    // matches and training runs cost R + 1 even in round 2, and the shoes do not lower the
    // training price: R 2 still costs 3.
    struct Case {
        const char* what;
        GameMode mode;
        int season, round, retries;
        bool freeRewind, event;
        int price;
    } cases[] = {
        {"season 1, round 1", GameMode::LEAGUE, 1, 1, 0, false, false, 0},
        {"season 1, round 3, third retry", GameMode::LEAGUE, 1, 3, 3, false, false, 0},
        {"rounds 4-10, M 0", GameMode::LEAGUE, 1, 4, 0, false, false, 0},
        {"rounds 4-10, M 1", GameMode::LEAGUE, 1, 7, 1, false, false, 1},
        {"rounds 4-10, M 2", GameMode::LEAGUE, 1, 10, 2, false, false, 0},
        {"rounds 4-10, M 3", GameMode::LEAGUE, 1, 5, 3, false, false, 2},
        {"rounds 4-10, M 4", GameMode::LEAGUE, 1, 5, 4, false, false, 0},
        {"rounds 4-10, M 5", GameMode::LEAGUE, 1, 5, 5, false, false, 3},
        {"round 5, free rewind, R 2 (M 1)", GameMode::LEAGUE, 1, 5, 2, true, false, 1},
        {"free rewind, first retry", GameMode::LEAGUE, 3, 9, 0, true, false, 0},
        {"season 1, round 11, R 1", GameMode::LEAGUE, 1, 11, 1, false, false, 2},
        {"season 3, R 0", GameMode::LEAGUE, 3, 1, 0, false, false, 1},
        {"season 3, R 3", GameMode::LEAGUE, 3, 1, 3, false, false, 4},
        {"event match, R 2", GameMode::LEAGUE, 1, 2, 2, false, true, 3},
        {"training run, R 0", GameMode::ACADEMY, 1, 2, 0, false, false, 1},
        {"training run, R 2, free rewind", GameMode::ACADEMY, 1, 2, 2, true, false, 3},
    };
    for (const Case& c : cases) {
        // A new career for each case, so shoes worn in one row do not lower the price in the next.
        auto r = career(c.season, c.round);
        if (c.freeRewind) wearFreeRewindShoes(*r);
        auto fixture = std::make_shared<EncounterVO>();
        // The presence of an event object is what makes the match an event match; the fixture is
        // replaced for each case, so it does not stick.
        if (c.event) fixture->eventVO = std::make_shared<EventVO>();
        LeagueSession::instance().setEvo(fixture);
        AttemptSession::current().mode = c.mode;
        AttemptSession::current().retryTime = c.retries;
        EXPECT_EQ(RewindView::needUseNum(), c.price) << c.what;
    }
}

TEST_F(RetryFixture, WhenTheOfferIsSkipped) {
    // The rows sit in pairs around each limit. A free retry is offered after four retries but not
    // after five. In season 1, price 3 in round 8 is skipped with 29 gems and offered with 30. In
    // round 15 price 5 is still offered without gems, while price 6 with 29 gems is not. Season 2
    // offers price 6 even with no gems.
    struct Case {
        const char* what;
        int season, round, retries, gems;
        bool skipped;
    } cases[] = {
        {"price 0 after 4 retries", 1, 2, 4, 0, false},
        {"price 0 after 5 retries", 1, 2, 5, 0, true},
        {"season 1, round 8, price 3, 29 gems", 1, 8, 5, 29, true},
        {"the same with 30 gems", 1, 8, 5, 30, false},
        {"season 1, round 15, price 6, 29 gems", 1, 15, 5, 29, true},
        {"season 1, round 15, price 5", 1, 15, 4, 0, false},
        {"season 2, price 6, no gems", 2, 15, 5, 0, false},
    };
    for (const Case& c : cases) {
        career(c.season, c.round, c.gems);
        AttemptSession::current().retryTime = c.retries;
        EXPECT_EQ(RewindView::tooManyRetry(), c.skipped) << c.what;
    }
}

TEST_F(RetryFixture, ASkippedOfferShowsNothingAndEndsAfterNineTenthsOfASecond) {
    AttemptSession::current().mode = GameMode::ACADEMY;
    // Round 8 with 29 gems is the skipped row of the table above. There price 3 took five retries;
    // a training run reaches it after two, since 2 + 1 = 3.
    career(1, 8, 29);
    AttemptSession::current().retryTime = 2;  // price 3 in a training run
    ASSERT_TRUE(RewindView::tooManyRetry());
    RewindView* v = RewindView::create(nullptr);
    // The view destroys itself, so its end is read through the weak handle; the raw pointer must
    // not be used after that.
    eng::Weak<RewindView> w(v);
    h.step();
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled());
    // 0.85 s and then 0.1 s more put the two checks on either side of the 0.9 s mark.
    h.runFor(0.85f);
    EXPECT_TRUE(w);
    EXPECT_EQ(Object::findObjectOfType<ArcadeResultView>(), nullptr);
    h.runFor(0.1f);
    EXPECT_FALSE(w);
    EXPECT_NE(Object::findObjectOfType<ArcadeResultView>(), nullptr) << "the run's result, as without an offer";
}

TEST_F(RetryFixture, TheCountdownTicksAndDeclinesWhenFull) {
    career(1, 2);
    std::vector<bool> answers;
    // Answers are collected in a list so that a second call would show as well as a wrong value.
    RewindView* v = RewindView::create([&](bool retry) { answers.push_back(retry); });
    eng::Weak<RewindView> w(v);
    h.step();
    EXPECT_TRUE(child(v, "Panel/price/free")->activeSelf()) << "free in round 2";
    EXPECT_FALSE(child(v, "Panel/price/cost")->activeSelf());
    auto* audio = eng::AudioSystem::current();
    // Drops sounds played before this point, so only the countdown's own ticks are counted below.
    audio->clearPlays();
    h.runFor(1.55f);
    EXPECT_TRUE(w) << "0.1 s wait and 1.5 s of countdown";
    h.runFor(0.1f);
    EXPECT_FALSE(w);
    EXPECT_EQ(answers, std::vector<bool>{false});
    std::vector<double> ticks;
    for (const auto& p : audio->plays())
        if (p.clip.find("dida") != std::string::npos) {
            EXPECT_FLOAT_EQ(p.pitch, RetryCountdown::TICK_PITCH);
            EXPECT_FLOAT_EQ(p.volume, RetryCountdown::TICK_VOLUME);
            ticks.push_back(p.realTime);
        }
    ASSERT_GE(ticks.size(), 5u);
    EXPECT_LE(ticks.size(), 7u);
    // Starts at the second tick because each is compared with the one before; the small allowance
    // absorbs rounding in the time stamps.
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], RetryCountdown::TICK_GAP - 1e-4);
}

TEST_F(RetryFixture, ARetryPaysOnceCountsAndPlaysTheChanceAgain) {
    auto r = career(3, 5, 10);
    AttemptSession::current().retryTime = 1;  // season 3: price 2
    std::vector<bool> answers;
    RewindView* v = RewindView::create([&](bool retry) { answers.push_back(retry); });
    // Still well before the countdown runs out at 1.6 s, so the tap and not the timeout gives the
    // answer.
    h.runFor(1.0f);  // zoomed in
    EXPECT_EQ(text(v, "Panel/price/cost/costTxt"), "2");
    EXPECT_EQ(text(v, "Panel/leftTxt"), LM::getText("gemsLeft", 10));
    Object* btn = child(v, "Panel/btns/rewindBtn");
    tapUI(h, btn);
    // 10 gems less the price of 2; the same 2 must appear in the career's count of used gems.
    EXPECT_EQ(r->gems, 8);
    EXPECT_EQ(r->usedGems, 2);
    EXPECT_EQ(AttemptSession::current().retryTime, 2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    // Checked right after the tap, before time moves on to the kick scene.
    EXPECT_NE(StageLoading::instance.get(), nullptr);
    ASSERT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "KickScene"; }, 0.5f));
}

TEST_F(RetryFixture, ShortOfGemsGoesToTheGemTabAndTheCountdownWaitsForTheShop) {
    career(3, 5, 1);
    AttemptSession::current().retryTime = 2;  // price 3, one gem
    h.runFor(1.1f);  // past the first second, which counts as a screen sliding (the shop stays shut)
    // The attempt's recorder (the kick scene's; here on its own).
    eng::Weak<ReplayManager> recorder(Object::create("recorder", nullptr)->addComponent<ReplayManager>());
    RewindView* v = RewindView::create(nullptr);
    eng::Weak<RewindView> w(v);
    h.runFor(0.9f);
    tapUI(h, child(v, "Panel/btns/rewindBtn"));
    EXPECT_EQ(AttemptSession::current().retryTime, 2) << "no retry";
    // The handle is weak, so it has to be checked before the next line reads through it.
    ASSERT_TRUE(recorder);
    EXPECT_TRUE(recorder->recordStop) << "shopping is not recorded";
    EXPECT_TRUE(TopMainView::instance) << "the gem counter shows above the shop";
    // The shop opens on its gem tab over the offer: hidden, the countdown stopped and emptied.
    ItemView* shop = ItemView::instance.get();
    ASSERT_NE(shop, nullptr) << "the gem tab opens";
    EXPECT_EQ(shop->tab, ItemView::COINS_TAB);
    // Nearly twice the whole countdown, so an offer that kept counting under the shop would be
    // gone by now.
    h.runFor(3.0f);
    ASSERT_TRUE(w) << "the countdown does not run under the shop";
    EXPECT_FALSE(v->getComponent<eng::ui::Canvas>()->enabled());
    shop->onClose();
    // Closing takes time, and the offer's canvas is looked at only once the shop object no longer
    // exists.
    ASSERT_TRUE(h.runUntil([] { return !Object::findObjectOfType<ItemView>(); }, 2));
    EXPECT_TRUE(v->getComponent<eng::ui::Canvas>()->enabled());
    // Belongs to the offer, so it is read only while the offer is alive and not after the last run
    // below.
    auto* slider = v->countdown->slider.get();
    // From the shop's end, 0.95 s is still inside the one-second wait and 1.25 s is past it. The
    // last run reaches 2.65 s, beyond the wait plus 1.5 s of countdown.
    h.runFor(0.95f);
    EXPECT_EQ(slider->value(), 0.0f) << "it starts again a second after the shop";
    h.runFor(0.3f);
    EXPECT_GT(slider->value(), 0.0f);
    h.runFor(1.4f);
    EXPECT_FALSE(w) << "then counts down to the end";
}

TEST_F(RetryFixture, ADeclinedTrainingOfferShowsTheResult) {
    AttemptSession::current().mode = GameMode::ACADEMY;
    career(2, 3, 50);
    RewindView* v = RewindView::create(nullptr);
    // Late enough for the button to take the tap and too early for the timeout, so the result
    // comes from the cancel button.
    h.runFor(0.9f);
    tapUI(h, child(v, "Panel/btns/cancelBtn"));
    h.step();
    EXPECT_NE(Object::findObjectOfType<ArcadeResultView>(), nullptr);
}

// ---------------------------------------------------------------- the video offer

class ScriptedVideo : public VideoAdService {
public:
    // Holds each video's callback until the test calls it, which may be after the offer that
    // passed it in is gone.
    std::vector<std::function<void(ShowResult)>> shown;
    bool supported() const override { return true; }
    void initialize(const std::string&, bool) override {}
    bool isReady(const std::string&) const override { return true; }
    void show(const std::string&, std::function<void(ShowResult)> done) override { shown.push_back(std::move(done)); }
};

class VideoOffer : public RetryFixture {
protected:
    void SetUp() override {
        // Installed before the scene's persistent services make the manager.
        auto s = std::make_unique<ScriptedVideo>();
        // Taken before the move, which leaves s empty. UAManager then owns the service, so this
        // pointer is good only until TearDown replaces it.
        video = s.get();
        UAManager::setService(std::move(s));
        RetryFixture::SetUp();
        // Set after the base SetUp, which launches a league chance and would overwrite the mode.
        AttemptSession::current().mode = GameMode::ACADEMY;
        career(2, 3);
        h.step();
    }
    ScriptedVideo* video = nullptr;
};

TEST_F(VideoOffer, AFinishedVideoReplaysWithFullLives) {
    // Starts at zero so that full lives at the end can only come from the replay.
    AttemptSession::current().life = 0;
    RewindByAdsView* v = RewindByAdsView::create();
    h.runFor(0.9f);
    tapUI(h, v->object().find("Panel/btns/rewindBtn"));
    // The retry is counted at the tap, before the video has given any result.
    EXPECT_EQ(AttemptSession::current().retryTime, 1);
    ASSERT_EQ(video->shown.size(), 1u);
    EXPECT_FALSE(v->object().activeSelf()) << "hidden while the video plays";
    // Longer than the gem offer's countdown, so a timer still running behind the video would have
    // ended the attempt.
    h.runFor(3.0f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene") << "no countdown ends it meanwhile";
    video->shown[0](VideoAdService::ShowResult::Finished);
    h.step(2);
    EXPECT_EQ(AttemptSession::current().life, AttemptSession::MAX_LIFE);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
}

TEST_F(VideoOffer, ASkippedVideoEndsTheAttempt) {
    RewindByAdsView* v = RewindByAdsView::create();
    eng::Weak<RewindByAdsView> w(v);
    h.runFor(0.9f);
    tapUI(h, v->object().find("Panel/btns/rewindBtn"));
    // Using at() makes the test fail with an exception if the tap started no video, instead of
    // reading past the end of the list.
    video->shown.at(0)(VideoAdService::ShowResult::Skipped);
    h.step(2);
    EXPECT_FALSE(w);
    EXPECT_NE(Object::findObjectOfType<ArcadeResultView>(), nullptr) << "the run's result, not a stuck attempt";
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
}

TEST_F(VideoOffer, AVideoFinishedAfterTheOfferDiedGivesNoRetry) {
    RewindByAdsView* v = RewindByAdsView::create();
    h.runFor(0.9f);
    tapUI(h, v->object().find("Panel/btns/rewindBtn"));
    // Leaving the scene destroys the offer while its callback is still held by the scripted
    // service; v must not be used from here on.
    h.loadScene("LeagueScene");  // the scene is left meanwhile
    h.step();
    video->shown.at(0)(VideoAdService::ShowResult::Finished);
    // A few frames give a wrongly started replay or result view time to appear before the checks.
    h.step(3);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_EQ(Object::findObjectOfType<ArcadeResultView>(), nullptr);
}

}  // namespace
