// The debug switches and their readers, the command-line switches, the frame-rate overlay, the camera
// outline and the kick scene's developer keys.

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include "career/ui/LeagueMainView.h"
#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/career/BackgroundSaver.h"
#include "core/ui/start/StartPageView.h"
#include "debug/CameraZone.h"
#include "debug/GameFlags.h"
#include "debug/RestartWhenKeyDown.h"
#include "debug/ShowFPS.h"
#include "debug/ShowInDebugMode.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickFixture.h"
#include "kickscene/scene/LeagueChance.h"
#include "progression/ui/AssignSkillView.h"
#include "simulation/MatchSession.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

/** Puts both switches and the development flag back whatever a test did. */
struct DebugSwitches {
    // Runs even when a failed ASSERT ends the test early; the switches are static and would
    // otherwise carry over into the next test.
    ~DebugSwitches() {
        GameConfig::IS_DEBUG = false;
        GameConfig::DEV_BUILD = false;
        GameConfig::setAUTO_PLAY(false);
    }
};

// Looks for the text anywhere inside an entry, so a prefix or colour markup around the message
// does not matter.
bool logged(const eng::Log::Capture& cap, const std::string& text) {
    for (const eng::LogEntry& e : cap.entries())
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(DebugSwitches, AutoPlayNeedsTheDebugSwitch) {
    DebugSwitches keep;
    const struct {
        bool autoPlay, debug, expected;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    // Asking for auto-play is not enough: the getter gives true only while IS_DEBUG is on as well,
    // so just the last of the four rows expects it.
    for (const auto& c : cases) {
        GameConfig::setAUTO_PLAY(c.autoPlay);
        GameConfig::IS_DEBUG = c.debug;
        EXPECT_EQ(GameConfig::AUTO_PLAY(), c.expected) << "autoPlay " << c.autoPlay << " debug " << c.debug;
    }
}

TEST(DebugSwitches, EachReaderFollowsItsSwitch) {
    DebugSwitches keep;
    eng::test::Harness h;
    game::registerGame();
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "debug on" : "debug off");
        // Set before the scene loads, so the objects that read the switch meet it from their first
        // frame.
        GameConfig::IS_DEBUG = on;
        // Objects shown only in debug runs: the start page's clear-cache button and the hub's panel row.
        h.loadScene("StartScene");
        h.step(2);
        StartPageView* page = StartPageView::instance.get();
        ASSERT_NE(page, nullptr);
        eng::Object* clear = nullptr;
        // The search takes in inactive children too, since with debug off the button is hidden but
        // must still be found to be checked.
        for (clearCacheBtn* b : page->object().getComponentsInChildren<clearCacheBtn>(true)) clear = &b->object();
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->activeSelf(), on);
        eng::Object* marked = eng::Object::create("marked");
        marked->addComponent<ShowInDebugMode>();
        h.step(1);
        EXPECT_EQ(marked->activeSelf(), on);
        // Every challenge page counts as open.
        EXPECT_EQ(Cookie::unlocked(7), on);
        // A save asked during a save warns unless the harness runs.
        GameConfig::setAUTO_PLAY(true);
        eng::Log::Capture cap;
        auto vo = std::make_shared<LeagueStatusVO>();
        BackgroundSaver::run(vo, "NEW_LEAGUE_DATA3");
        // The first save is still under way here, which is what the warning is about. Auto-play
        // was asked for in both passes but counts only with debug on, so the warning is expected
        // in the debug-off pass alone.
        BackgroundSaver::run(vo, "NEW_LEAGUE_DATA3");
        EXPECT_EQ(logged(cap, "there have been a BackgroundSaver running"), !on);
        // Lets the save finish, so the next pass starts with an idle saver and its first request
        // is not the one that warns.
        h.runUntil([] { return !BackgroundSaver::busy(); }, 5);
        GameConfig::setAUTO_PLAY(false);
    }
}

TEST(DebugSwitches, TheClearCacheButtonEmptiesThePreferences) {
    DebugSwitches keep;
    // The button is active only in debug runs, so the switch has to be on before the start page is
    // loaded.
    GameConfig::IS_DEBUG = true;
    eng::test::Harness h;
    game::registerGame();
    h.loadScene("StartScene");
    h.step(2);
    eng::Prefs::setString("someKey", "someValue");
    auto* b = eng::Object::findByName("clearCacheBtn")->getComponent<eng::ui::Button>();
    ASSERT_NE(b, nullptr);
    b->onClick();
    EXPECT_FALSE(eng::Prefs::hasKey("someKey"));
}

TEST(GameFlagsParse, TakesTheGameSwitchesAndLeavesTheRest) {
    // Each row gives the arguments without the program's name, the values expected from them, the
    // arguments that must be left over, and whether the line is refused.
    const struct {
        std::vector<std::string> args;
        bool debug;
        int seasons, rounds;
        bool screens;
        std::vector<std::string> rest;
        bool error;
    } cases[] = {
        {{"--headless", "--autoplay", "2", "--seed", "3"}, false, 2, 0, false, {"--headless", "--seed", "3"}, false},
        {{"--debug", "--frames", "9"}, true, 0, 0, false, {"--frames", "9"}, false},
        {{"--autoplay", "1", "--autoplay-screens", "--autoplay-rounds", "5"}, false, 1, 5, true, {}, false},
        {{"--autoplay-rounds", "4", "--autoplay-screens"}, false, 0, 4, true, {}, false},
        {{"--autoplay", "0"}, false, 0, 0, false, {}, true},
        {{"--autoplay", "x"}, false, 0, 0, false, {}, true},
        {{"--autoplay"}, false, 0, 0, false, {}, true},
        {{"--autoplay-screens"}, false, 0, 0, true, {}, true},
        // The layout check rides on the run through the screens, in one of the six languages.
        {{"--autoplay-rounds", "2", "--autoplay-screens", "--layout-check", "--lang", "es"},
         false,
         0,
         2,
         true,
         {},
         false},
        {{"--autoplay", "1", "--layout-check"}, false, 1, 0, false, {}, true},
        {{"--autoplay", "1", "--autoplay-screens", "--lang", "fr"}, false, 1, 0, true, {}, true},
        {{"--autoplay", "1", "--autoplay-screens", "--lang"}, false, 1, 0, true, {}, true},
        {{"--lang", "zh"}, false, 0, 0, false, {}, true},
        {{"--autoplay", "1", "--autoplay-screens", "--layout-shots", "/tmp/x"}, false, 1, 0, true, {}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> storage = {"touchline"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        // The pointers are taken only once storage is complete: adding a string later could move
        // the others and leave argv pointing at freed memory.
        std::vector<char*> argv;
        for (auto& s : storage) argv.push_back(s.data());
        GameFlags f = GameFlags::parse(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(!f.error.empty(), c.error) << f.error;
        // For a refused line only the error is checked; the other columns of such a row are not
        // compared.
        if (c.error) continue;
        EXPECT_EQ(f.debug, c.debug);
        EXPECT_EQ(f.autoplaySeasons, c.seasons);
        EXPECT_EQ(f.autoplayRounds, c.rounds);
        EXPECT_EQ(f.autoplayScreens, c.screens);
        // Worked out from the arguments instead of a column of its own. The one accepted row with
        // this switch also asks for es, hence the fixed language below.
        const bool wantsCheck = std::find(c.args.begin(), c.args.end(), "--layout-check") != c.args.end();
        EXPECT_EQ(f.layoutCheck, wantsCheck);
        if (wantsCheck) {
            EXPECT_EQ(f.lang, "es");
        }
        // What is left keeps the program's name in front and its order: "--headless --autoplay 2
        // --seed 3" leaves the name, "--headless", "--seed" and "3".
        std::vector<std::string> rest = {"touchline"};
        rest.insert(rest.end(), c.rest.begin(), c.rest.end());
        EXPECT_EQ(f.rest, rest);
    }
}

TEST(FrameRateOverlay, CountsFramesOverEachHalfSecond) {
    eng::test::Harness h;
    ShowFPS* f = ShowFPS::addToScene();
    ASSERT_NE(f, nullptr);
    // The start of the interval is set by hand, so the times passed to tick alone decide when it
    // ends, not the engine's clock.
    f->f_LastInterval = 10;
    for (int i = 1; i <= 30; ++i) f->tick(10 + i / 60.0f);  // 30 frames in exactly 0.5 s: not over yet
    EXPECT_EQ(f->f_Fps, 0);
    f->tick(10.5f + 1 / 60.0f);  // the 31st frame closes the interval
    // The rate is taken over the time that really passed, not the nominal half second: 31 frames
    // in 0.5167 s give 60, where dividing by 0.5 would give 62.
    EXPECT_NEAR(f->f_Fps, 31 / (0.5f + 1 / 60.0f), 0.01f);
    EXPECT_EQ(f->i_Frames, 0);
    EXPECT_EQ(f->fpsText(), "60");
    EXPECT_EQ(ShowFPS::memoryText(3.5 * 1024 * 1024), "3.5");
}

TEST(FrameRateOverlay, TheKeyShowsItInDevelopmentRunsOnly) {
    DebugSwitches keep;
    for (bool dev : {false, true}) {
        // A new engine for each pass, so the overlay of the second pass starts hidden whatever the
        // first one did.
        eng::test::Harness h;
        GameConfig::DEV_BUILD = dev;
        ShowFPS* f = ShowFPS::addToScene();
        h.step(2);
        EXPECT_FALSE(f->shown()) << "it starts hidden";
        h.key(ShowFPS::TOGGLE_KEY);
        EXPECT_EQ(f->shown(), dev);
        // Without the development flag the overlay stays hidden, so there are no texts to read.
        if (!dev) continue;
        // An interval closes on the first frame past half a second, about 0.517 s, so two of them
        // end within 1.2 s.
        h.runFor(1.2f);  // the second interval: the first also counts the frame it began in
        auto* t = f->fpsTxt.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), "60 fps") << "a headless frame is 1/60 s";
        EXPECT_NE(f->memTxt->text(), "0.0 MB") << "the process's resident size";
        h.key(ShowFPS::TOGGLE_KEY);
        EXPECT_FALSE(f->shown());
    }
}

TEST(CameraOutline, CornersMeetTheGround) {
    eng::test::Harness h;
    eng::Object* o = eng::Object::create("cam");
    auto* cam = o->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10;
    o->transform().setPosition({0, 20, 0});
    o->transform().setRotation(eng::Quat::euler(90, 0, 0));  // straight down
    std::vector<eng::Vec3> p = CameraZone::zonePoints(*cam);
    // Points 0 to 4 are the four corners with the first repeated to close the outline, 5 is the
    // centre and 6 the middle of the top edge.
    ASSERT_EQ(p.size(), 7u);
    for (const eng::Vec3& q : p) EXPECT_NEAR(q.y, 0, 1e-3f);
    EXPECT_NEAR(p[0].x, p[4].x, 1e-4f) << "the outline closes";
    EXPECT_NEAR(p[5].x, 0, 1e-3f) << "the centre under the camera";
    EXPECT_NEAR(p[5].z, 0, 1e-3f);
    // An orthographic size of 10 is half the view's height, and looking straight down it lands on
    // the ground at full length whatever the camera's height. The absolute value leaves open which
    // way along z the top points.
    EXPECT_NEAR(std::fabs(p[6].z - p[5].z), 10, 1e-2f) << "the top middle half a view up";
    o->transform().setRotation(eng::Quat::euler(-30, 0, 0));  // looking up: no ground
    // A view that never meets the ground gives no points at all, not a partial outline.
    EXPECT_TRUE(CameraZone::zonePoints(*cam).empty());
}

// Opens the kick scene on a generated career chance with the development flag on, so a key press
// meets a live attempt. The base class is set up first and torn down last, because the steps
// between use its engine.
class KickKeys : public KickFixture {
protected:
    void SetUp() override {
        KickFixture::SetUp();
        GameConfig::DEV_BUILD = true;
        record = std::make_shared<LeagueStatusVO>();
        record->round = 4;
        CookieForLeague::setCurrentLeagueData(record);
        MatchSession::instance = std::make_shared<MatchSession>();
        LevelDataCondition c;
        // Makes the level that LeagueLevelManager hands out later, so it has to come before the
        // scene is loaded.
        LeagueChance::generate(c);
        AttemptSession::current().mode = GameMode::LEAGUE;
        h.loadScene("KickScene");
        h.step(3);
    }
    void TearDown() override {
        MatchSession::instance.reset();
        GameConfig::DEV_BUILD = false;
        // The attempt session outlives a test, and a retry counted in one would break the check
        // for 0 in another.
        AttemptSession::current().retryTime = 0;
        KickFixture::TearDown();
    }
    std::shared_ptr<LeagueStatusVO> record;
};

TEST_F(KickKeys, SpaceMakesTheCareerChanceAnewFromTheNextSeed) {
    const int start = AttemptSession::current().seedOffset;
    const LevelData* before = AttemptSession::current().league.current.get();
    ASSERT_NE(before, nullptr);
    const eng::Vec3 ball = before->ballPos;
    MatchSession::instance->keeperLoseBuffWorked = true;
    h.key(eng::Key::Space);
    h.step(2);
    EXPECT_EQ(AttemptSession::current().seedOffset, start + 1);
    const LevelData* after = AttemptSession::current().league.current.get();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->isNormal() || after->isDribble());
    EXPECT_TRUE(after->ballPos.x != ball.x || after->ballPos.z != ball.z || after->kickType != KickType::NORMAL)
        << "the new chance differs";
    EXPECT_FALSE(MatchSession::instance->keeperLoseBuffWorked);
    EXPECT_NE(InitScene::instance.get(), nullptr) << "the scene was loaded again";
}

TEST_F(KickKeys, NGoesOnAndGRetriesButNothingInAReplay) {
    AttemptSession::current().mode = GameMode::CHALLANGE;
    AttemptSession::current().canUseForceLevel = false;  // as after a launch: the scene plays the session's level
    AttemptSession::current().level = 3;
    h.key(eng::Key::N);
    h.step(2);
    EXPECT_EQ(AttemptSession::current().level, 4);
    AttemptSession::current().mode = GameMode::LEAGUE;
    h.key(eng::Key::G);
    EXPECT_EQ(AttemptSession::current().retryTime, 1);
    h.runFor(0.5f);
    for (GameMode replayMode : {GameMode::REPLAY, GameMode::LEAGUE}) {
        AttemptSession::current().mode = replayMode;
        AttemptSession::current().isReplay = replayMode == GameMode::LEAGUE;  // a career highlight keeps its mode
        const int start = AttemptSession::current().seedOffset, lv = AttemptSession::current().level,
                  retries = AttemptSession::current().retryTime;
        for (eng::Key k : {eng::Key::Space, eng::Key::N, eng::Key::G}) h.key(k);
        EXPECT_EQ(AttemptSession::current().seedOffset, start);
        EXPECT_EQ(AttemptSession::current().level, lv);
        EXPECT_EQ(AttemptSession::current().retryTime, retries);
    }
    AttemptSession::current().isReplay = false;
}

TEST_F(KickKeys, OutsideDevelopmentRunsTheKeysDoNothing) {
    GameConfig::DEV_BUILD = false;
    h.loadScene("KickScene");
    h.step(3);
    const int start = AttemptSession::current().seedOffset, lv = AttemptSession::current().level;
    for (eng::Key k : {eng::Key::Space, eng::Key::N, eng::Key::G}) h.key(k);
    EXPECT_EQ(AttemptSession::current().seedOffset, start);
    EXPECT_EQ(AttemptSession::current().level, lv);
    EXPECT_EQ(AttemptSession::current().retryTime, 0);
}
