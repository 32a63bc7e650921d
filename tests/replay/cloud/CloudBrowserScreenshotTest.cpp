// The cloud browser and the upload dialog drawn by the real renderer on the
// offscreen driver: both tabs with rows and the owners' pictures (downloaded
// from a local picture host), and the dialog with a name and a description
// typed in. The pages come from the browser's cache, so no store is asked.
// The pictures land in screens/ (or TOUCHLINE_SCREEN_DIR) for a person to
// look at; skipped without GL.
#include "engine/core/Prefs.h"
#include "engine/net/Http.h"
#include "engine/platform/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "CloudBrowserKit.h"
#include "GLScene.h"
#include "app/Game.h"
#include "core/career/CookieForLeague.h"
#include "core/ui/Alert.h"
#include "kickscene/AttemptSession.h"
#include "replay/cloud/AWSManager.h"
#include "replay/cloud/CloudSettings.h"
#include "replay/cloud/ReplayCloudSession.h"
#include "replay/ui/ReplayArt.h"
#include "replay/ui/cloud/ReplayCloudRender.h"
#include "replay/ui/cloud/ReplayCloudView.h"
#include "replay/ui/cloud/UploadReplayView.h"
#include "tests/engine/NetTestServer.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class CloudBrowserScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        ReplayCloudSession::dic.clear();
        ReplayCloudSession::dicForHot.clear();
        AttemptSession::launch(AttemptSession{});
        CookieForLeague::clearCurrentLeagueData();
    }
    void TearDown() override {
        ReplayCloudSession::dic.clear();
        ReplayCloudSession::dicForHot.clear();
    }
};

/** The rows whose owner picture arrived. */
int picturesShown(ReplayCloudView& v) {
    int n = 0;
    for (ReplayCloudRender* r : v.object().getComponentsInChildren<ReplayCloudRender>())
        if (r->alive() && r->object().activeInHierarchy() && r->icon && r->icon->sprite != ReplayArt::ownerPicture())
            ++n;
    return n;
}

}  // namespace

TEST_F(CloudBrowserScreenshot, BothTabsWithPicturesAndTheUploadDialog) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    Http::setPolicy(NetPolicy::LoopbackOnly);  // the picture host is this machine, over http
    const uint32_t shirts[] = {0xd62828, 0x1d4ed8, 0xf77f00, 0x2a9d8f, 0x6d28d9, 0x111827};
    nettest::LocalHttpServer pictures([&](const nettest::Request& r) {
        const int i = r.path.size() > 2 ? (r.path[2] - '0') % 6 : 0;
        return nettest::Reply{200, cloudtest::avatarPng(96, shirts[i])};
    });
    auto pic = [&](int i) { return pictures.url("/p" + std::to_string(i) + ".png"); };
    const double day = 86400, t0 = 1718000000;
    ReplayCloudSession::dic[0] = {
        cloudtest::entry(t0, "a1", "Keeper Kai", "Top corner from thirty yards, the keeper never moved", 12, pic(0)),
        cloudtest::entry(t0 - 600, "b2", "Lucía Ferreira", "Curled it over the wall in the 89th minute!", 4, pic(1)),
        cloudtest::entry(t0 - day, "c3", "Marco", "Chip shot", 0),
        cloudtest::entry(t0 - day * 2, "d4", "陳小明", "禁區外一腳世界波", 31, pic(2)),
        cloudtest::entry(t0 - day * 3, "e5", "Sunday League Legend", "Rabona. Yes, really.", 7, pic(3)),
        cloudtest::entry(t0 - day * 5, "f6", "Ana Beatriz", "Falta no ângulo", 2, pic(4)),
        cloudtest::entry(0, "g7", "Old timer", "A replay without a date", 1),
    };
    ReplayCloudSession::dicForHot[0] = {
        cloudtest::entry(t0 - day * 9, "h1", "Golden Boot", "The free kick everyone is talking about", 950, pic(5)),
        cloudtest::entry(t0 - day, "a1", "Keeper Kai", "Top corner from thirty yards, the keeper never moved", 212,
                         pic(0)),
        cloudtest::entry(t0 - day * 4, "d4", "陳小明", "禁區外一腳世界波", 131, pic(2)),
        cloudtest::entry(t0 - day * 6, "z9", "Rookie", "My first goal online", 88),
    };
    ReplayCloudSession::dicForHot[1] = {cloudtest::entry(t0, "y8", "More", "A second page", 1)};
    Prefs::setString(CloudSettings::POOL_ID.pref, "us-east-1:00000000-0000-4000-a000-000000000000");
    s.h->loadScene("LeagueScene");
    if (AWSManager* cloud = AWSManager::instance.get()) cloud->lastKeyEvaluated = {{"id", {{"S", "x"}}}};

    ReplayCloudView* v = ReplayCloudView::create();
    ASSERT_NE(v, nullptr);
    s.h->step(2);
    // Each step draws a frame on the software renderer: a loaded machine needs long for the lot.
    ASSERT_TRUE(nettest::runUntilReal(
        *s.h, [&] { return picturesShown(*v) == 5; }, 120));
    s.h->runFor(1.0f);  // the last picture fades in
    ASSERT_TRUE(s.check("cloud_browser_newest"));

    cloudtest::tapOn(*s.h, &v->hotReplayBtn->object());
    ASSERT_EQ(v->_tab, 1);
    s.h->step(3);  // the rows take the hot page and ask for their pictures anew
    ASSERT_TRUE(nettest::runUntilReal(
        *s.h, [&] { return picturesShown(*v) == 3; }, 120));
    s.h->runFor(1.0f);
    ASSERT_TRUE(s.check("cloud_browser_hot"));

    UploadReplayView* up = UploadReplayView::create({});
    ASSERT_NE(up, nullptr);
    s.h->runFor(1.0f);
    cloudtest::tapOn(*s.h, &up->nameTxt->object());
    Input::queueText("Keeper Kai");
    s.h->step();
    cloudtest::tapOn(*s.h, &up->descTxt->object());
    Input::queueText("Bent it round the wall and in off the post, the keeper could only watch");
    s.h->step();
    s.h->runFor(0.5f);
    EXPECT_TRUE(up->uploadBtn->interactable);
    ASSERT_TRUE(s.check("cloud_upload_dialog"));
}

TEST_F(CloudBrowserScreenshot, TheStoreNotSetUp) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    Http::setPolicy(NetPolicy::LoopbackOnly);  // the career scene's event list asks nothing outside
    Prefs::deleteKey(CloudSettings::POOL_ID.pref);
    unsetenv(CloudSettings::POOL_ID.env);
    s.h->loadScene("LeagueScene");
    ASSERT_TRUE(AWSManager::instance && !AWSManager::instance->isSetUp());

    ReplayCloudView* v = ReplayCloudView::create();
    ASSERT_NE(v, nullptr);
    s.h->runFor(1.5f);
    EXPECT_FALSE(Alert::instance) << "the browser's own line says it: no alert of a failed load";
    ASSERT_TRUE(s.check("cloud_browser_not_set_up"));

    UploadReplayView* up = UploadReplayView::create({});
    ASSERT_NE(up, nullptr);
    s.h->runFor(1.0f);
    ASSERT_TRUE(s.check("cloud_upload_not_set_up"));
}
