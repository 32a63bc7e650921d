// The replays drawn by the real renderer on the offscreen video driver: the
// golden free kick mid-flight through each replay camera, the scan line while
// the timeline is dragged, the library and the slot shop. The pictures land in
// screens/ (or TOUCHLINE_SCREEN_DIR) for a person to look at. Skipped when no
// GL context can be made.
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include "GLScene.h"
#include "ReplayFixture.h"
#include "TestScenes.h"
#include "app/Game.h"
#include "kickscene/AttemptSession.h"
#include "replay/ui/AReplayCam.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "services/ui/ShareScreenShotView.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

/** The frame of the golden file in which the ball is high over the wall. */
constexpr int MID_FLIGHT = 75;

std::vector<uint8_t> goldenBytes() {
    auto b = Files::readBytes(std::string(TOUCHLINE_SOURCE_DIR) + "/tests/replay/data/golden_free_kick.rp0");
    return b.value_or(std::vector<uint8_t>{});
}

/** Loads the kick scene playing the golden file through camera cam, held at a frame. */
ReplayManager* showGolden(GLScene& s, int cam, int frame) {
    auto record = ReplayFormat::decode(goldenBytes());
    if (!record) return nullptr;
    ReplayUI::_currentCamIndex = cam;
    ReplayManager::setLocalReplay(std::make_shared<ReplayData>(record->data), goldenBytes(), record->name);
    AttemptSession::current().mode = GameMode::REPLAY;
    AttemptSession::current().isReplay = true;
    s.h->loadScene("KickScene");
    s.h->step();
    ReplayManager* m = ReplayManager::instance.get();
    if (!m) return nullptr;
    while (m->currentFrame() < frame) s.h->step();
    m->paused = true;
    m->setCurrentFrame(frame);
    s.h->runFor(1.2f);  // the camera hint and the screen settle
    return m;
}

class ReplayScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        resetSession();
        resetReplayStatics();
    }
    void TearDown() override {
        resetReplayStatics();
        resetSession();
    }
};

}  // namespace

TEST_F(ReplayScreenshot, MidFlightThroughEachCameraAndTheScanLineWhileScrubbing) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    const char* names[] = {"replay_cam_forward", "replay_cam_back", "replay_cam_top"};
    for (int cam = 0; cam < 3; ++cam) {
        ReplayManager* m = showGolden(s, cam, MID_FLIGHT);
        ASSERT_NE(m, nullptr);
        auto tex = s.check(names[cam]);
        ASSERT_NE(tex, nullptr);
        // The ball is on screen, somewhere inside the view.
        ReplayUI* ui = Object::findObjectOfType<ReplayUI>();
        ASSERT_NE(ui, nullptr);
        Vec3 sp = ui->activeCam()->cam()->worldToScreenPoint(KickSceneObjects::ball()->transform().position());
        EXPECT_GT(sp.x, 0);
        EXPECT_LT(sp.x, 540);
        EXPECT_GT(sp.y, 0);
        EXPECT_LT(sp.y, 960);
    }
    // Dragging the timeline: the scan lines cover the picture until the drag ends.
    ReplayManager* m = showGolden(s, 0, MID_FLIGHT);
    ASSERT_NE(m, nullptr);
    ReplayUI* ui = Object::findObjectOfType<ReplayUI>();
    Vec2 c[4];
    ui::RectTransform::of(&ui->controlSlider->object())->worldCorners(c);
    const Vec2 a{c[0].x + 4, (c[0].y + c[2].y) / 2};
    const Vec2 b{c[0].x + (c[2].x - c[0].x) * 0.35f, a.y};
    s.h->pointerDown(a);
    s.h->step();
    for (int i = 1; i <= 8; ++i) {
        s.h->pointerMove(a + (b - a) * (static_cast<float>(i) / 8));
        s.h->step();
    }
    EXPECT_TRUE(ReplayManager::isDraging);
    ASSERT_TRUE(s.check("replay_scrubbing"));
    s.h->pointerUp(b);
    s.h->step();
    // The screenshot button: the frame read without the replay screen, shown on the card.
    ui::RectTransform::of(ui->object().find("Panel/btns/shotBtn"))->worldCorners(c);
    s.h->tap((c[0] + c[2]) * 0.5f);
    s.h->step(2);
    ASSERT_NE(Object::findObjectOfType<ShareScreenShotView>(), nullptr);
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("replay_share_card"));
}

TEST_F(ReplayScreenshot, TheLibraryAndTheSlotShop) {
    GLScene s;
    if (!s.ok()) GTEST_SKIP() << "no GL context on this machine";
    game::registerGame();
    auto career = std::make_shared<LeagueStatusVO>();
    career->saveSlotID = 1;
    career->maxReplays = 10;
    career->coin = 12000;
    CookieForLeague::setCurrentLeagueData(career);
    testscenes::loadServicesScene(*s.h);
    auto record = ReplayFormat::decode(goldenBytes());
    ASSERT_TRUE(record);
    Paths::makeDirs(CookieForReplay::folderPath());
    const char* files[] = {"R_1_378340608_63_1_2_1.rp0", "R_1_378512345_12_1_7_1.rp0", "R_1_379001234_88_12_3_1.rp0",
                           "R_0_300000000_41_4_9_1.rp0"};
    for (const char* f : files) {
        record->name = f;
        auto bytes = ReplayFormat::encode(*record);
        ASSERT_TRUE(Files::writeAtomic(CookieForReplay::folderPath() + f, bytes.data(), bytes.size()));
    }
    ReplayView::create(false);
    s.h->runFor(1.5f);
    ASSERT_TRUE(s.check("replay_library"));
    AddReplaySlotsView::create();
    s.h->runFor(1.2f);
    ASSERT_TRUE(s.check("replay_slot_shop"));
    CookieForLeague::clearCurrentLeagueData();
}
