// The device-facing pieces: the share card writing its picture and text
// where it says, the one-time rating prompt, the permission flows over a
// scripted platform, notifications reaching their plug-in, the analytics
// hooks, and a score row with its medal and a picture from a server here.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/render/FrameGrab.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include "ServicesTestKit.h"
#include "app/Game.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/ui/Alert.h"
#include "kickscene/AttemptSession.h"
#include "services/AM.h"
#include "services/FacebookAnalytics.h"
#include "services/LocalNotificationManager.h"
#include "services/ui/FBScoreRender.h"
#include "services/ui/GPlayService.h"
#include "services/ui/ReviewPop.h"
#include "services/ui/ShareScreenShotView.h"
#include "tests/engine/NetTestServer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using eng::Object;
using svctest::tapUI;

namespace {

// Red grows with the column and green with the row, so a copy that is mirrored, flipped or cropped
// no longer equals the source. In a 24 x 16 picture, pixel (12, 4) gets red 0.5 and green 0.25.
std::shared_ptr<eng::Texture> picture(int w, int h) {
    auto t = std::make_shared<eng::Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->setPixel(x, y, eng::Color(x / float(w), y / float(h), 0.5f, 1));
    return t;
}

class Device : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGame();
        h.loadScene("LeagueScene");
        h.step();
    }
    // The session and the notification service are static and outlive the fixture. The rating test
    // leaves the session in ACADEMY at level 40 and the notification test leaves its recorder
    // installed, so both are put back here for whichever test runs next.
    void TearDown() override {
        AttemptSession::current().mode = GameMode::CHALLANGE;
        AttemptSession::current().level = 0;
        LocalNotificationManager::setService(nullptr);
    }
    /** The text of the open alert. */
    std::string alertText() {
        Alert* a = Alert::instance.get();
        // An alert may need one more frame to appear. If there is still none, the empty string
        // returned below makes the caller's comparison fail instead of dereferencing null.
        if (!a) {
            h.step();
            a = Alert::instance.get();
        }
        if (!a) return "";
        auto* t = a->object().find("Panel/Text");
        if (!t) t = a->object().find("Panel/Panel/Text");  // the alert with its own button labels
        return t ? t->getComponent<eng::ui::Text>()->text() : "";
    }
    eng::test::Harness h;
};

TEST_F(Device, ShareWritesThePictureAndItsTextWhereTheAlertSays) {
    auto shot = picture(24, 16);
    ShareScreenShotView* v = ShareScreenShotView::create(shot);
    // A weak handle taken while the card lives lets the end of the test ask whether it is gone
    // without touching the raw pointer, which dangles by then.
    eng::Weak<ShareScreenShotView> w(v);
    h.runFor(1.2f);
    EXPECT_FALSE(v->object().find("Panel/btns/fbBtn")->activeSelf()) << "no apps to share to here";
    tapUI(h, v->object().find("Panel/btns/shareBtn"));
    const std::string dir = eng::Paths::dataDir() + "/pictures";
    std::vector<std::string> pngs;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".png") pngs.push_back(e.path().string());
    // The count relies on the folder holding no picture before the tap. It is an ASSERT because
    // pngs[0] is read right after.
    ASSERT_EQ(pngs.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the name begins with SHOT_.
    EXPECT_EQ(std::filesystem::path(pngs[0]).filename().string().rfind("SHOT_", 0), 0u);
    EXPECT_NE(alertText().find(pngs[0]), std::string::npos) << "the alert shows the path";
    auto back = eng::Texture::loadFile(pngs[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 24);
    EXPECT_EQ(back->height(), 16);
    EXPECT_EQ(back->pixels(), shot->pixels()) << "the picture as it was, rows the right way up";
    // The text lies beside the picture under the same name: the four characters of ".png" are cut
    // and ".txt" is put in their place.
    auto note = eng::Files::readText(pngs[0].substr(0, pngs[0].size() - 4) + ".txt");
    ASSERT_TRUE(note);
    EXPECT_EQ(*note, ShareScreenShotView::SHARE_TITLE() + "\n" + ShareScreenShotView::SHARE_CONTENT() + "\n");
    // The first alert has to go before the save, or alertText() could read the share's message
    // again.
    Alert::instance->onOk();
    h.runFor(1.0f);
    // Saving names a second file; closing drops the picture with the card.
    tapUI(h, v->object().find("Panel/btns/saveBtn"));
    // The template is filled with an empty argument here, while the real alert is filled by the
    // card, so only the opening six characters are compared.
    EXPECT_EQ(alertText().rfind(LM::getText("saveImage", "").substr(0, 6), 0), 0u);
    size_t files = 0;
    // Each comparison adds 0 or 1, so the text file written by the share is passed over: one
    // picture from the share and one from the save make 2.
    for (auto& e : std::filesystem::directory_iterator(dir)) files += e.path().extension() == ".png";
    EXPECT_EQ(files, 2u);
    Alert::instance->onOk();
    // The test gives up its own reference before the card closes. With shot still held, the weak
    // pointer could not expire and the check would say nothing about the card.
    std::weak_ptr<eng::Texture> kept = shot;
    shot.reset();
    v->Close();
    h.step();
    EXPECT_FALSE(w);
    EXPECT_TRUE(kept.expired());
}

TEST_F(Device, ASaveThatFailsSaysSoInsteadOfTheSuccess) {
    // With a plain file under this name the folder cannot exist, so writing a picture into it must
    // fail. The temporary stream closes at the end of the statement, before the card is made.
    std::ofstream(eng::Paths::dataDir() + "/pictures") << "a file where the folder goes";
    ShareScreenShotView* v = ShareScreenShotView::create(picture(8, 8));
    h.runFor(1.2f);
    tapUI(h, v->object().find("Panel/btns/saveBtn"));
    EXPECT_EQ(alertText(), LM::getText("saveImageFailed"));
}

TEST_F(Device, TheRatingPromptComesOnceFromLevel36) {
    AttemptSession::current().mode = GameMode::CHALLANGE;
    // The order matters because all four levels share the same preferences. 35 must stay silent
    // without using up the prompt, 36 asks, and 37 and 50 stay silent although they are past the
    // limit.
    for (int level : {35, 36, 37, 50}) {
        AttemptSession::current().level = level;
        Object::create("page")->addComponent<ReviewPop>();
        h.step(2);
        const bool asked = Alert::instance.get() != nullptr;
        EXPECT_EQ(asked, level == 36) << level;
        if (asked) {
            EXPECT_EQ(alertText(), LM::getText("review5Stars"));
            // The prompt is declined, not accepted, so the check after the loop shows that a
            // refusal also counts as having been asked.
            Alert::instance->onCancel();
            h.runFor(1.0f);
        }
    }
    EXPECT_TRUE(Cookie::isReviewd()) << "kept in the preferences, so no later run asks";
    // A training run never asks.
    eng::Prefs::deleteKey("PREVIEW");
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().level = 40;
    Object::create("page")->addComponent<ReviewPop>();
    h.step(2);
    EXPECT_EQ(Alert::instance.get(), nullptr);
}

// ---------------------------------------------------------------- hooks

class RecordingNotifications : public NotificationService {
public:
    std::string attachedTo;
    std::vector<std::string> calls;
    // Both names are joined into one string so that a single comparison covers the class and the
    // receiver.
    void attach(const std::string& cls, const std::string& receiver) override { attachedTo = cls + "|" + receiver; }
    // The plug-in takes the title first and the id third, whereas setNotification takes the id
    // first. setNotification(7, "Daily award", "Ready to take", 86400) is therefore recorded as
    // "add Daily award|Ready to take|7|86400".
    void addNotification(const std::string& title, const std::string& content, int id, int delay) override {
        calls.push_back(eng::cat("add ", title, "|", content, "|", id, "|", delay));
    }
    void clearAllNotifications() override { calls.push_back("clear"); }
};

TEST_F(Device, NotificationsReachThePluginAsTitleContentIdAndDelay) {
    eng::Log::Capture log;
    // No service is installed yet, so the request ends as a log line carrying all four values.
    LocalNotificationManager::setNotification(3, "Energy", "Full again", 1800);
    EXPECT_TRUE(log.contains("notification 3 \"Energy\" (Full again) in 1800 s not scheduled"));
    auto s = std::make_unique<RecordingNotifications>();
    // Ownership moves to the manager with setService, so the raw pointer is kept for the checks.
    // It stays valid until TearDown replaces the service.
    RecordingNotifications* n = s.get();
    LocalNotificationManager::setService(std::move(s));
    LocalNotificationManager::setNotification(7, "Daily award", "Ready to take", 86400);
    LocalNotificationManager::clearAll();
    EXPECT_EQ(n->attachedTo, LocalNotificationManager::className() + "|" + LocalNotificationManager::RECEIVER);
    EXPECT_EQ(n->calls, (std::vector<std::string>{"add Daily award|Ready to take|7|86400", "clear"}));
}

TEST(AnalyticsHooks, LoggingWorksWithoutTheHookObjectAndNothingIsSent) {
    // This is a plain TEST without the fixture's scene, since an AM object in a loaded scene would
    // defeat the first half. The harness is created only after the first event for the same
    // reason.
    ASSERT_EQ(AM::instance.get(), nullptr);
    eng::Log::Capture log;
    AM::logEvent("seasonEnd", "3", std::string("12_1"));
    EXPECT_TRUE(log.contains("analytics event seasonEnd / 3 / 12_1 = 0"));
    eng::test::Harness h;
    Object::create("AM")->addComponent<AM>();
    Object::create("FacebookAnalytics")->addComponent<FacebookAnalytics>();
    h.step(2);
    FacebookAnalytics::instance->onApplicationPause(true);
    FacebookAnalytics::instance->onApplicationPause(false);
    int lines = 0;
    // Pausing and resuming both pass through the hook, and each matching entry adds 1. A total of
    // 1 shows that the notice is not repeated on the second call.
    for (const auto& e : log.entries()) lines += e.text.find("no social network SDK") != std::string::npos;
    EXPECT_EQ(lines, 1) << "said once";
    EXPECT_TRUE(log.contains("analytics: no tracking on this computer"));
}

TEST_F(Device, AScoreRowShowsItsMedalUpToThirdAndItsPictureFromTheServer) {
    // The picture server: a 20 x 12 PNG, and a 4 x 4 one too small to show.
    auto png = [](int w, int hgt) {
        // Both pictures go through the same file. That works because the bytes are read into a
        // string before the next call overwrites it.
        const std::string path = eng::Paths::dataDir() + "/p.png";
        std::string why;
        eng::FrameGrab::writePng(path, *picture(w, hgt), why);
        return *eng::Files::readText(path);
    };
    const std::string big = png(20, 12), small = png(4, 4);
    // The handler holds references to big and small. They are declared before the server, so they
    // are destroyed after it and stay valid for as long as it can answer.
    nettest::LocalHttpServer server([&](const nettest::Request& r) {
        if (r.path == "/pics/p7.png") return nettest::Reply{200, big, {"Content-Type: image/png"}};
        if (r.path == "/pics/p8.png") return nettest::Reply{200, small, {"Content-Type: image/png"}};
        return nettest::Reply{404, ""};
    });
    // The base must be set before a row gets its data. A row asks for base + id + ".png", so id
    // "p7" becomes /pics/p7.png on this server.
    eng::Prefs::setString("ScoreImageBase", server.url("/pics/"));
    auto row = [&](int order, const std::string& id) {
        Object* o = eng::Templates::instantiate("ui/league/FBScoreRender");
        FBScoreVO vo;
        vo.isFBAccount = false;
        vo.id = id;
        vo.order = order;
        vo.score = 12;
        vo.name = "Ada Marsh";
        vo.date = "2018-01-01";
        o->getComponent<FBScoreRender>()->setData(vo);
        return o;
    };
    Object* fourth = row(4, "p7");
    eng::ui::Image* icon = fourth->find("Panel/icon")->getComponent<eng::ui::Image>();
    // This is the sprite the template starts with. A change tells that the first picture has
    // arrived, and the end of the test uses it to show that the second row kept it.
    auto before = icon->sprite;
    // The answer travels through a real local connection, so the wait has to let real time pass
    // and not just simulated frames.
    ASSERT_TRUE(nettest::runUntilReal(
        h, [&] { return icon->sprite != before; }, 3));
    // The medal times count from a row's making, so the second row is made once the wait is over.
    Object* second = row(2, "p8");
    EXPECT_EQ(icon->sprite->texture->width(), 20);
    EXPECT_EQ(fourth->find("Panel/orderTxt")->getComponent<eng::ui::Text>()->text(), "4");
    // A medal appears 0.85 s plus 0.12 s per place after the row is made, which gives 1.09 s for
    // second place. The first check falls at about 1.04 s and the next at about 1.14 s.
    h.runFor(0.85f + 0.12f * 2 - 0.05f);
    EXPECT_FALSE(second->find("Panel/medal2")->activeSelf());
    h.runFor(0.1f);
    EXPECT_TRUE(second->find("Panel/medal2")->activeSelf());
    // By the same formula a fourth medal would be due at 1.33 s, so after this wait its absence is
    // a rule and not a matter of time.
    h.runFor(2.0f);
    for (int m = 1; m <= 3; ++m) EXPECT_FALSE(fourth->find("Panel/medal" + std::to_string(m))->activeSelf()) << m;
    EXPECT_FALSE(second->find("Panel/medal1")->activeSelf());
    EXPECT_EQ(second->find("Panel/icon")->getComponent<eng::ui::Image>()->sprite, before) << "4 x 4 is too small";
}

}  // namespace
