// Video and banner ads over scripted services: only a video watched to the
// end rewards, after its delay and once; a newer request replaces an older
// reward; the desktop has no video and shows no ad; the pacing of the
// full-screen videos between rounds; the bottom banner.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

#include "ServicesTestKit.h"
#include "app/Game.h"
#include "core/Cookie.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "services/ADManager.h"
#include "services/UAManager.h"
#include "services/ui/ADLoadingView.h"
#include "services/ui/AdPacing.h"
#include "services/ui/ShowAwardADCommand.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using eng::Object;

namespace {

/** A video service that has what the test says ready and ends each shown video when told. */
class ScriptedVideoAds : public VideoAdService {
public:
    // One entry per show() call, in call order, so a test picks a video by its index. The kept
    // callback is what lets the test decide when and how the video ends.
    struct Shown {
        std::string placement;
        std::function<void(ShowResult)> done;
    };
    // Keyed by placement; the empty string is the one the full-screen video between rounds asks
    // for. A placement that is missing from the map counts as not ready.
    std::map<std::string, bool> ready{{UAManager::REWARDED_PLACEMENT, true}, {"", true}};
    std::vector<Shown> shown;
    std::string initialisedWith;
    bool supported() const override { return true; }
    // An empty game id is stored as "(none)", so an empty initialisedWith still means that
    // initialize was not called.
    void initialize(const std::string& gameId, bool) override { initialisedWith = gameId.empty() ? "(none)" : gameId; }
    bool isReady(const std::string& p) const override {
        // Uses find because operator[] would insert the missing key and can't be used in a const
        // method.
        auto it = ready.find(p);
        return it != ready.end() && it->second;
    }
    // Returns without calling done: the video stays open until end() reports its result.
    void show(const std::string& p, std::function<void(ShowResult)> done) override {
        shown.push_back({p, std::move(done)});
    }
    /** Ends the i-th shown video. */
    void end(size_t i, ShowResult r) { shown.at(i).done(r); }
};

class Ads : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGame();
        // The raw pointer has to be taken before the move, which hands ownership to UAManager and
        // leaves s empty. The service is in place before the component is created, so the manager
        // starts with the scripted one.
        auto s = std::make_unique<ScriptedVideoAds>();
        ads = s.get();
        UAManager::setService(std::move(s));
        Object::create("UAManager")->addComponent<UAManager>();
        h.step();
    }
    void TearDown() override {
        // The service and the league data are set through static calls and not held by the
        // fixture, so they are cleared here for the next test.
        UAManager::setService(nullptr);
        CookieForLeague::clearCurrentLeagueData();
    }
    eng::test::Harness h;
    svctest::ManualClocks clocks;
    ScriptedVideoAds* ads = nullptr;
};

TEST_F(Ads, AFinishedVideoRewardsAfterItsDelayOnceAndClosesTheOverlay) {
    ASSERT_TRUE(ShowAwardADCommand::haveRewardAds());
    int rewards = 0;
    ShowAwardADCommand::excute([&] { ++rewards; }, 0.5f);
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(ads->shown[0].placement, UAManager::REWARDED_PLACEMENT);
    h.step();
    ASSERT_NE(ADLoadingView::instance.get(), nullptr) << "the waiting overlay is up";
    EXPECT_EQ(ADLoadingView::create(), nullptr) << "one overlay at a time";
    // Capturing starts before the video ends, so that the analytics line written on the finish
    // falls inside it.
    eng::Log::Capture log;
    ads->end(0, VideoAdService::ShowResult::Finished);
    h.step();
    EXPECT_EQ(ADLoadingView::instance.get(), nullptr);
    EXPECT_TRUE(log.contains("analytics event ua_ads_finished"));
    // The delay is 0.5 s: after 0.4 s the reward is still pending, and 0.2 s more brings the total
    // to about 0.6 s, past it.
    h.runFor(0.4f);
    EXPECT_EQ(rewards, 0);
    h.runFor(0.2f);
    EXPECT_EQ(rewards, 1);
    ads->end(0, VideoAdService::ShowResult::Finished);  // a second report of the same video
    h.runFor(1.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(Ads, SkippedOrFailedVideosRewardNothingAndTheOverlayTimesOut) {
    for (auto r : {VideoAdService::ShowResult::Skipped, VideoAdService::ShowResult::Failed}) {
        int rewards = 0, noReward = 0;
        ShowAwardADCommand::excute([&] { ++rewards; }, 0, [&] { ++noReward; });
        h.step();
        // The list grows across the loop, so the newest video is the last entry: index 0 for
        // Skipped, 1 for Failed.
        ads->end(ads->shown.size() - 1, r);
        h.runFor(1.0f);
        EXPECT_EQ(rewards, 0);
        EXPECT_EQ(noReward, 1);
        EXPECT_NE(ADLoadingView::instance.get(), nullptr) << "the overlay stays until its time-out";
        // Waiting out the whole time-out also clears the overlay for the next pass, since there
        // can be one at a time.
        h.runFor(ADLoadingView::TIME_OUT);
        EXPECT_EQ(ADLoadingView::instance.get(), nullptr);
    }
}

// Both videos are reported as finished, yet the two reports together pay one reward, the newer
// one. The replaced request hears nothing at all: its no-reward callback stays silent too.
TEST_F(Ads, ASecondRequestReplacesTheFirstReward) {
    int first = 0, second = 0, firstNone = 0;
    UAManager::instance->showRewardAD([&] { ++first; }, [&] { ++firstNone; });
    UAManager::instance->showRewardAD([&] { ++second; });
    ads->end(0, VideoAdService::ShowResult::Finished);
    ads->end(1, VideoAdService::ShowResult::Finished);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(firstNone, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Ads, NothingIsShownOrRewardedWithoutAReadyVideo) {
    ads->ready[UAManager::REWARDED_PLACEMENT] = false;
    ads->ready[""] = false;
    EXPECT_FALSE(ShowAwardADCommand::haveRewardAds());
    int rewards = 0;
    // Three ways in are tried: the command with its overlay, the manager's reward video and its
    // full-screen video. The last two each leave their own log line.
    eng::Log::Capture log;
    ShowAwardADCommand::excute([&] { ++rewards; }, 0);
    UAManager::instance->showRewardAD([&] { ++rewards; });
    UAManager::instance->showFullAD(CookieForLeague::currentLeagueData().get());
    h.step();
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(ADLoadingView::instance.get(), nullptr);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.contains("reward video not ready"));
    EXPECT_TRUE(log.contains("full video not ready"));
    // An attempt that showed nothing must not count as a shown video, or the pacing would hold
    // back the next one.
    EXPECT_EQ(UAManager::instance->lastShowRound, UAManager::NEVER_SHOWN_ROUND) << "the stamps stay";
}

// A plain TEST, because the Ads fixture would install the scripted service. The log capture opens
// before the components are created, so it catches what they write while starting.
TEST(DesktopAds, NoVideoIsEverReadyAndTheLogSaysSo) {
    eng::test::Harness h;
    UAManager::setService(nullptr);
    eng::Log::Capture log;
    Object::create("UAManager")->addComponent<UAManager>();
    Object::create("ADManager")->addComponent<ADManager>();
    h.step(2);
    ASSERT_NE(UAManager::instance.get(), nullptr);
    EXPECT_FALSE(ShowAwardADCommand::haveRewardAds()) << "so no screen shows an ad button";
    EXPECT_FALSE(UAManager::instance->isFullADLoaded());
    EXPECT_TRUE(log.contains("no video-ads service on this computer"));
    EXPECT_TRUE(log.contains("no banner network on this computer"));
    int rewards = 0;
    ShowAwardADCommand::excute([&] { ++rewards; }, 0);
    h.runFor(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(ADManager::instance->bannerVisible());
}

// ---------------------------------------------------------------- pacing between rounds

TEST(AdPacingRule, WeeksOrHalfAnHourSinceTheLastVideoAndNeverInTheQuietCases) {
    // The base is not due by time: 11000 - 10000 = 1000 s, and more than 1800 is needed. Weeks are
    // totalWeeks - lastShowRound, so 7 gives 2 (not due) and 8 gives 3 (due). The quiet cases use
    // 8, so their refusal comes from the one other fact they change.
    AdPacing::Facts base;
    base.haveSession = true;
    base.round = 5;
    base.lastShowRound = 5;
    base.lastShowTime = 10000;
    base.now = 11000;  // 1000 s since the last video
    struct Case {
        const char* what;
        std::function<void(AdPacing::Facts&)> set;
        bool due;
    } cases[] = {
        {"2 weeks since", [](AdPacing::Facts& f) { f.totalWeeks = 7; }, false},
        {"3 weeks since", [](AdPacing::Facts& f) { f.totalWeeks = 8; }, true},
        {"exactly 1800 s", [](AdPacing::Facts& f) { f.totalWeeks = 7, f.now = 11800; }, false},
        {"1800.5 s", [](AdPacing::Facts& f) { f.totalWeeks = 7, f.now = 11800.5; }, true},
        {"round 1", [](AdPacing::Facts& f) { f.totalWeeks = 8, f.round = 1; }, false},
        {"no session", [](AdPacing::Facts& f) { f.totalWeeks = 8, f.haveSession = false; }, false},
        {"post-match video watched", [](AdPacing::Facts& f) { f.totalWeeks = 8, f.watchedRewardedVideo = true; },
         false},
        {"ads removed", [](AdPacing::Facts& f) { f.totalWeeks = 8, f.noAds = true; }, false},
        {"first of the run", [](AdPacing::Facts& f) { f.lastShowRound = -10, f.lastShowTime = 0; }, true},
    };
    for (const Case& c : cases) {
        // A fresh copy for every case, so no change leaks into the next. The last case leaves
        // totalWeeks alone and is due by time: 11000 - 0 is far past 1800.
        AdPacing::Facts f = base;
        c.set(f);
        EXPECT_EQ(AdPacing::isDue(f), c.due) << c.what;
    }
}

TEST_F(Ads, ARoundScreenClosingAsksForTheDueVideoAndStampsIt) {
    auto r = std::make_shared<LeagueStatusVO>();
    r->round = 6;
    r->totalWeeks = 5;
    CookieForLeague::setCurrentLeagueData(r);
    // Called for its effect alone: the pacing rule is never due without a session.
    LeagueSession::instance();
    EXPECT_TRUE(AdPacing::onRoundScreenClosed()) << "the first of the run";
    ASSERT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(ads->shown[0].placement, "");
    // The stamp is the totalWeeks value, 5, and not the round, 6, despite the field's name.
    EXPECT_EQ(UAManager::instance->lastShowRound, 5);
    EXPECT_DOUBLE_EQ(UAManager::instance->lastShowTime, clocks.utc + clocks.offset) << "the device's local time";
    r->totalWeeks = 7;
    EXPECT_FALSE(AdPacing::onRoundScreenClosed()) << "two weeks later";
    LeagueSession::instance().showAwardAD = true;
    // 9 - 5 = 4 weeks would be due, so the refusal here comes from the flag. It is lowered again
    // below so that the next refusal can be put down to the removed ads.
    r->totalWeeks = 9;
    EXPECT_FALSE(AdPacing::onRoundScreenClosed()) << "after the post-match video";
    LeagueSession::instance().showAwardAD = false;
    Cookie::setNoAds(true);
    EXPECT_FALSE(AdPacing::onRoundScreenClosed()) << "ads removed";
    EXPECT_EQ(ads->shown.size(), 1u);
}

// ---------------------------------------------------------------- the banner

/** A banner network whose banner loads at once. */
class ScriptedBanner : public BannerAdNetwork {
public:
    // Created and shown are separate flags, so a test can tell a banner that is loaded but hidden
    // from a visible one.
    bool banner = false, shown = false, interstitial = false;
    int interstitialsShown = 0;
    bool supported() const override { return true; }
    void initialize(const std::string&, const std::string&) override {}
    void loadInterstitial() override { interstitial = true; }
    bool interstitialLoaded() const override { return interstitial; }
    // Leaves the interstitial loaded, so a later call that shows nothing was not stopped by a
    // missing ad.
    void showInterstitial() override { ++interstitialsShown; }
    void createBanner() override { banner = true; }
    bool hasBanner() const override { return banner; }
    bool bannerShown() const override { return shown; }
    void setBannerShown(bool on) override { shown = on; }
};

TEST(BannerAds, TheBannerWaitsHiddenAndNoFullScreenAdShowsWithAdsRemoved) {
    eng::test::Harness h;
    auto n = std::make_unique<ScriptedBanner>();
    ScriptedBanner* net = n.get();
    // The network is set before the component exists, so ADManager starts with it; net stays
    // behind as the test's view of the moved object.
    ADManager::setNetwork(std::move(n));
    Object::create("ADManager")->addComponent<ADManager>();
    h.step(2);
    ASSERT_TRUE(net->banner);
    EXPECT_FALSE(ADManager::instance->bannerVisible()) << "loaded, not shown";
    ADManager::instance->setBannerVisible(true);
    EXPECT_TRUE(ADManager::instance->bannerVisible());
    ADManager::instance->setBannerVisible(false);
    EXPECT_FALSE(ADManager::instance->bannerVisible());
    ADManager::instance->showFullAD();
    EXPECT_EQ(net->interstitialsShown, 1);
    // Ads removed: no full-screen ad shows.
    Cookie::setNoAds(true);
    ADManager::instance->showFullAD();
    EXPECT_EQ(net->interstitialsShown, 1);
    // The network is set through a static call, so it is taken out again before the next test.
    ADManager::setNetwork(nullptr);
}

}  // namespace
