// The replay screen through real taps and drags: camera switching, scrubbing,
// the buttons each kind of replay shows, saving an instant replay (once; into
// a full slot; failing), upload and like, the screenshot and the close.
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "ReplayFixture.h"
#include "core/LM.h"
#include "core/career/ExpUtil.h"
#include "core/ui/GameHint.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/tuto/ClickBallTuto.h"
#include "kickscene/scene/tuto/DragTutoUI.h"
#include "kickscene/scene/tuto/TouchBallTutoUI.h"
#include "replay/ui/AReplayCam.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "replay/ui/ScreenScanLine.h"
#include "replay/ui/ScreenShotFrame.h"
#include "replay/ui/cloud/UploadReplayView.h"
#include "services/ui/ShareScreenShotView.h"
#include "simulation/MatchSimulator.h"

using eng::Vec2;

namespace {

// Drives the replay screen with simulated taps, drags and frame steps, then checks the screen, the
// player and the stored data. A test first sets up what decides the kind of replay (the current
// career, a play list or the attempt's session), then calls playRecord, then fetches the screen
// with ui(). The screen is fetched again after each load, since a pointer to an earlier one is no
// longer good. Most tests let 0.3 s pass before the first tap.
class ReplayScreen : public ReplayFixture {
protected:
    // Skips screens that are found but no longer alive, so after another playRecord the result is
    // the new screen and not the old one. Null when none is left.
    ReplayUI* ui() {
        for (ReplayUI* u : eng::Object::findObjectsOfType<ReplayUI>())
            if (u->alive()) return u;
        return nullptr;
    }
    /** A point of the pitch with no control over it. */
    static Vec2 pitch() {
        // On a 540 by 960 screen this is the point (243, 480).
        return {static_cast<float>(eng::Screen::width()) * 0.45f, static_cast<float>(eng::Screen::height()) * 0.5f};
    }
    /** The texts of the toasts up now. */
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (GameHint* g : eng::Object::findObjectsOfType<GameHint>())
            if (g->alive()) out.push_back(g->desc);
        return out;
    }
    // Compares with the translated text, so the check holds in whatever language LM has loaded.
    static bool hasToast(const std::string& key) {
        for (const std::string& t : toasts())
            if (t == LM::getText(key)) return true;
        return false;
    }
    // A button that is gone counts as not shown, and so does one whose parent is hidden.
    static bool shown(const eng::Weak<eng::ui::Button>& b) { return b && b->object().activeInHierarchy(); }
    // Looks at the button's own flag alone: a hidden button can still be usable, so the table of
    // buttons below asks this just for those that are shown.
    static bool usable(const eng::Weak<eng::ui::Button>& b) { return b && b->interactable; }
    /** A play list standing for the library's or the cloud browser's, without starting it. */
    static ReplayAllControler* playList(bool cloud) {
        auto* c = eng::Object::create("ReplayAllControler")->addComponent<ReplayAllControler>();
        c->setEnabled(false);
        // The cloud data is what sets a cloud list apart from a local one here. Its name is the
        // one the like tests mark and look up.
        if (cloud) {
            c->cloudReplayData = synthetic(60);
            c->cloudReplayName = "cloud-42";
        }
        return c;
    }
    /** Drags the control timeline from its left end to a share of its width. */
    void scrub(ReplayUI& u, float share, const std::function<void()>& during = {}) {
        // Corners 0 and 2 lie diagonally opposite: their x difference is the width and their mean
        // y the middle of the bar. The press lands 4 units inside the left end so that it hits the
        // control.
        eng::Vec2 c[4];
        eng::ui::RectTransform::of(&u.controlSlider->object())->worldCorners(c);
        const Vec2 a{c[0].x + 4, (c[0].y + c[2].y) / 2};
        const Vec2 b{c[0].x + (c[2].x - c[0].x) * share, a.y};
        h.pointerDown(a);
        h.step();
        // Ten moves with a frame after each, the last one exactly on b, so the slider sees a drag
        // and not a single jump.
        for (int i = 1; i <= 10; ++i) {
            h.pointerMove(a + (b - a) * (static_cast<float>(i) / 10));
            h.step();
        }
        // Runs with the pointer still down, the one moment when the state of a drag can be
        // checked; the release below ends it.
        if (during) during();
        h.pointerUp(b);
        h.step();
    }
    // A missing camera counts as one without the scan line.
    static bool scanOn(AReplayCam* c) { return c && c->getComponent<ScreenScanLine>()->enabled(); }
};

}  // namespace

TEST_F(ReplayScreen, TapsOnThePitchCycleTheCamerasButNotTooSoonNorOnAButton) {
    playRecord(synthetic(400), true);
    ReplayUI* u = ui();
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->camList.size(), 3u);
    // Gives the index of the one enabled camera, or -2 when none or several are on. As -2 is never
    // expected, each check also proves that exactly one camera is enabled.
    auto active = [&] {
        int on = -1, count = 0;
        for (size_t i = 0; i < u->camList.size(); ++i)
            if (u->camList[i]->cam()->enabled()) {
                on = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? on : -2;
    };
    EXPECT_EQ(active(), 0);
    h.tap(pitch());  // within the first 0.25 s
    EXPECT_EQ(active(), 0);
    h.runFor(0.3f);
    h.tap(pitch());
    EXPECT_EQ(active(), 1);
    d.tapUI(&u->playBtn->object());  // a button never switches
    EXPECT_EQ(active(), 1);
    // From camera 1 the taps go on to 2, wrap round to 0 and end on 1. That index is static, so it
    // outlives this screen.
    h.tap(pitch());
    EXPECT_EQ(active(), 2);
    h.tap(pitch());
    EXPECT_EQ(active(), 0);
    h.tap(pitch());
    EXPECT_EQ(ReplayUI::_currentCamIndex, 1);
    // The next replay opens with the camera last shown.
    playRecord(synthetic(400), true);
    u = ui();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(active(), 1);
}

TEST_F(ReplayScreen, ScrubbingShowsTheDraggedFrameWithTheScanLineAndThenRestoresThePause) {
    // Both runs make the same drag; the pause before it is what must come back after it.
    for (bool pausedBefore : {false, true}) {
        SCOPED_TRACE(pausedBefore ? "paused before" : "playing before");
        ReplayManager* m = playRecord(synthetic(400), true);
        ReplayUI* u = ui();
        ASSERT_NE(u, nullptr);
        h.runFor(0.4f);
        // One tap on the play button pauses the running replay, which gives the second run its
        // starting state.
        if (pausedBefore) d.tapUI(&u->playBtn->object());
        EXPECT_EQ(m->paused, pausedBefore);
        scrub(*u, 0.5f, [&] {
            EXPECT_TRUE(m->paused);
            EXPECT_TRUE(ReplayManager::isDraging);
            EXPECT_TRUE(scanOn(u->activeCam()));
            // Half of 400 frames is 200. The margin of 12 frames saves the test from relying on
            // the exact step from pointer position to slider value.
            EXPECT_NEAR(m->currentFrame(), 200, 12);
            // The player shows the whole part of the slider's value, with no margin here.
            EXPECT_EQ(m->currentFrame(), static_cast<int>(u->controlSlider->value()));
        });
        EXPECT_EQ(m->paused, pausedBefore);
        EXPECT_FALSE(ReplayManager::isDraging);
        EXPECT_FALSE(scanOn(u->activeCam()));
        const int at = m->currentFrame();
        h.step(5);
        // Five frames later the number must have moved if the replay was playing before the drag,
        // and must not have moved if it was paused.
        EXPECT_EQ(m->currentFrame() != at, !pausedBefore);
        // The shown timeline follows the player (a frame behind while it plays).
        EXPECT_NEAR(u->showSlider->value(), static_cast<float>(m->currentFrame()), 1.0f);
    }
}

TEST_F(ReplayScreen, EachKindOfReplayShowsItsOwnButtons) {
    // The fields up to liked set the scene, the rest are expected. A usable flag counts only where
    // its button is shown, as the loop skips it otherwise.
    struct Case {
        const char* what;
        GameMode mode;
        int list;  // 0 none, 1 local, 2 cloud
        bool saved, uploaded, liked;
        bool save, saveUsable, upload, uploadUsable, like, likeUsable;
    };
    // An instant replay has no list and keeps the mode of its attempt; the others play in REPLAY
    // mode, where the kind of list decides between upload and like.
    const Case cases[] = {
        {"instant replay", GameMode::LEAGUE, 0, false, false, false, true, true, false, false, false, false},
        {"instant replay already saved", GameMode::LEAGUE, 0, true, false, false, true, false, false, false, false,
         false},
        {"local replay", GameMode::REPLAY, 1, false, false, false, false, false, true, true, false, false},
        {"local replay uploaded", GameMode::REPLAY, 1, false, true, false, false, false, true, false, false, false},
        {"cloud replay", GameMode::REPLAY, 2, false, false, false, false, false, false, false, true, true},
        {"cloud replay liked", GameMode::REPLAY, 2, false, false, true, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Upload and like marks are stored outside the record, so they are wiped here and each row
        // starts with just the marks it sets itself.
        CookieForReplay::resetUserData();
        eng::Prefs::deleteKey(CookieForReplay::CLOUD_REPLAY_USER_DATA);
        // Marks are kept by name: a file name for the local replay, and for the cloud one the name
        // that playList gives it.
        if (c.uploaded) CookieForReplay::addUploadReplay("R_1_5_0_1_2_0.rp0");
        if (c.liked) CookieForReplay::addLikedReplay("cloud-42");
        // The list has to exist before the replay opens, because the buttons depend on it.
        ReplayAllControler* list = c.list ? playList(c.list == 2) : nullptr;
        auto r = synthetic(60);
        r->saved = c.saved;
        playRecord(r, c.list == 1, c.mode);
        ReplayUI* u = ui();
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(shown(u->saveBtn), c.save);
        if (c.save) {
            EXPECT_EQ(usable(u->saveBtn), c.saveUsable);
        }
        EXPECT_EQ(shown(u->uploadBtn), c.upload);
        if (c.upload) {
            EXPECT_EQ(usable(u->uploadBtn), c.uploadUsable);
        }
        EXPECT_EQ(shown(u->likeBtn), c.like);
        if (c.like) {
            EXPECT_EQ(usable(u->likeBtn), c.likeUsable);
        }
        // Otherwise a local list would still be there when the cloud rows run.
        if (list) eng::Object::destroy(&list->object());
        h.step();
    }
}

TEST_F(ReplayScreen, AReplayShowsNoLessonsHintsWhateverLevelWasPlayedLast) {
    // The tutorial's lessons were the last levels played: a replay from the library (or an instant one)
    // plays no lesson, so none of their hints cover the playback bar.
    for (int lesson = 1; lesson <= 3; ++lesson) {
        SCOPED_TRACE(lesson);
        int level = 0;
        // Finds the first of levels 1 to 39 that teaches this lesson. The loop stops once level is
        // no longer 0, and a level without data is passed over.
        for (int l = 1; l < 40 && !level; ++l)
            if (const LevelData* d = LevelManager::instance().getDataByLevel(l); d && d->tuto == lesson) level = l;
        ASSERT_GT(level, 0) << "a level teaches the lesson";
        for (GameMode mode : {GameMode::REPLAY, GameMode::CHALLANGE}) {
            AttemptSession::current().level = level;
            playRecord(synthetic(60), mode == GameMode::REPLAY, mode);
            // Waits until after the delay of the drag note; checked sooner, its absence would
            // prove nothing.
            h.runFor(DragTutoUI::SHOW_DELAY + 0.3f);
            EXPECT_EQ(eng::Object::findObjectOfType<DragTutoUI>(), nullptr) << "the drag lesson's note";
            EXPECT_EQ(eng::Object::findObjectOfType<TouchBallTutoUI>(), nullptr) << "the tap lesson's note";
            EXPECT_EQ(eng::Object::findObjectOfType<ClickBallTuto>(), nullptr) << "the tap lesson's hand";
        }
    }
    // The session is shared beyond this test, so the lesson's level must not stay in it.
    AttemptSession::current().level = 0;
}

TEST_F(ReplayScreen, AnInstantReplayIsSavedOnceAndAFullSlotOpensTheSlotShop) {
    auto career = std::make_shared<LeagueStatusVO>();
    career->saveSlotID = 0;
    career->careerID = "c1";
    // The replay is saved into the list of the current career, so the career must be set before
    // the save button is tapped.
    CookieForLeague::setCurrentLeagueData(career);
    auto r = synthetic(60);
    ReplayManager* m = playRecord(r, false, GameMode::LEAGUE);
    ReplayUI* u = ui();
    ASSERT_NE(u, nullptr);
    h.runFor(0.3f);
    d.tapUI(&u->saveBtn->object());
    // Blocked from the tap on, before the result of the save is known, so a second tap cannot save
    // the record twice.
    EXPECT_FALSE(usable(u->saveBtn));
    ASSERT_TRUE(h.runUntil([] { return hasToast("saveSucess"); }, 1));
    // The flag is set on the shared record itself, which is why playing r again below finds it
    // saved.
    EXPECT_TRUE(r->saved);
    EXPECT_FALSE(usable(u->saveBtn));
    ASSERT_EQ(CookieForReplay::replayListOf(*career).size(), 1u);
    d.tapUI(&u->saveBtn->object());  // not usable: nothing more
    h.step(6);
    EXPECT_EQ(CookieForReplay::replayListOf(*career).size(), 1u);

    // Shown again, the saved record keeps its button unusable.
    playRecord(r, false, GameMode::LEAGUE);
    EXPECT_FALSE(usable(ui()->saveBtn));

    // Another instant replay into the now full slot: paused, told, and the slot shop opens.
    career->maxReplays = 1;
    // With one replay stored and a limit of 1 the slot is full. The count stays at 1 and the
    // button stays usable, so the player can try again after buying slots.
    m = playRecord(synthetic(60), false, GameMode::LEAGUE);
    u = ui();
    h.runFor(0.3f);
    d.tapUI(&u->saveBtn->object());
    EXPECT_TRUE(m->paused);
    EXPECT_TRUE(hasToast("replayFull"));
    EXPECT_NE(eng::Object::findObjectOfType<AddReplaySlotsView>(), nullptr);
    EXPECT_TRUE(usable(u->saveBtn));
    EXPECT_EQ(CookieForReplay::replayListOf(*career).size(), 1u);
}

TEST_F(ReplayScreen, ASaveThatFailsLeavesTheButtonUsableWithTheFailureToast) {
    std::string dir = CookieForReplay::folderPath();
    // Without its trailing separator the path names the folder itself. A plain file written there
    // keeps the folder from being made, so the save has nowhere to go.
    dir.pop_back();
    ASSERT_TRUE(eng::Files::writeAtomic(dir, "in the way"));
    playRecord(synthetic(60), false, GameMode::LEAGUE);
    ReplayUI* u = ui();
    h.runFor(0.3f);
    d.tapUI(&u->saveBtn->object());
    ASSERT_TRUE(h.runUntil([] { return hasToast("saveFail"); }, 1));
    // A failed save must give the button back and leave the record unmarked, or the player could
    // not try again.
    EXPECT_TRUE(usable(u->saveBtn));
    EXPECT_FALSE(ReplayManager::data->saved);
}

TEST_F(ReplayScreen, UploadNeedsLevelFiveAndALikeIsNotedOnce) {
    auto career = std::make_shared<LeagueStatusVO>();
    // One point short of what level 5 takes.
    career->exp = ExpUtil::getExp(5) - 1;  // level 4
    CookieForLeague::setCurrentLeagueData(career);
    ReplayAllControler* list = playList(false);
    ReplayManager* m = playRecord(synthetic(400), true);
    ReplayUI* u = ui();
    h.runFor(0.3f);
    d.tapUI(&u->uploadBtn->object());
    EXPECT_TRUE(hasToast("needLevelToUpCloud"));
    EXPECT_EQ(eng::Object::findObjectOfType<UploadReplayView>(), nullptr);
    // The screen sees the new level without being opened again, because this object is still the
    // current career.
    career->exp = ExpUtil::getExp(5);
    d.tapUI(&u->uploadBtn->object());
    UploadReplayView* up = eng::Object::findObjectOfType<UploadReplayView>();
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(m->paused);
    up->close();  // nothing was uploaded: the button stays usable
    EXPECT_TRUE(usable(u->uploadBtn));
    // The local list goes before the cloud one is made, so the next replay finds just one.
    eng::Object::destroy(&list->object());

    list = playList(true);
    playRecord(synthetic(60), false);
    u = ui();
    h.runFor(0.3f);
    d.tapUI(&u->likeBtn->object());
    EXPECT_FALSE(usable(u->likeBtn));
    EXPECT_TRUE(CookieForReplay::isReplayLiked("cloud-42"));
    eng::Object::destroy(&list->object());
}

TEST_F(ReplayScreen, AScreenshotPausesHidesTheScreenForItsFrameAndComesBack) {
    ReplayManager* m = playRecord(synthetic(400), true);
    ReplayUI* u = ui();
    h.runFor(0.3f);
    auto* canvas = u->getComponent<eng::ui::Canvas>();
    // Starts before the tap, so that a warning raised while the shot is taken is caught.
    eng::Log::Capture log;
    d.tapUI(u->object().find("Panel/btns/shotBtn"));
    EXPECT_TRUE(m->paused);
    // The shot runs over several frames: right after the tap it is pending and the canvas is off,
    // and two frames later the canvas is back and the handle is empty.
    EXPECT_TRUE(u->shotScreenCor);
    EXPECT_FALSE(canvas->enabled());
    h.step(2);
    EXPECT_TRUE(canvas->enabled());
    EXPECT_FALSE(u->shotScreenCor);
    // Headless there is no drawn frame to share: the card stays shut and the log says why.
    EXPECT_EQ(eng::Object::findObjectOfType<ShareScreenShotView>(), nullptr);
    EXPECT_TRUE(log.hasWarning("no screenshot"));
    h.runFor(0.5f);
    EXPECT_EQ(eng::Object::findObjectOfType<ScreenShotFrame>(), nullptr);
}

TEST_F(ReplayScreen, ClosingReturnsTheLibrarysReplaysToTheCareerAndHandsAnInstantReplayBack) {
    playRecord(synthetic(60), true);
    ReplayUI* u = ui();
    h.runFor(0.3f);
    d.tapUI(u->object().find("Panel/closeBtn"));
    // The replay flag drops and the loading screen appears right after the tap, while the scene
    // itself changes some frames later.
    EXPECT_FALSE(AttemptSession::current().isReplay);
    EXPECT_TRUE(StageLoading::instance);
    ASSERT_TRUE(h.runUntil([&] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 1));

    // An instant replay of a career chance: its session and the match wait behind it.
    setUpCareerMatch();
    auto* session = eng::Object::create("GameSession")->addComponent<GameSession>();
    // Keeps the session alive through the scene loads that follow, so the won attempt is still
    // there when the replay closes.
    session->object().dontDestroyOnLoad();
    session->setIsWin(true);
    auto r = synthetic(60);
    playRecord(r, false, GameMode::LEAGUE);
    u = ui();
    h.runFor(0.3f);
    d.tapUI(u->object().find("Panel/closeBtn"));
    ASSERT_TRUE(h.runUntil([&] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 1));
    MatchSimulator* sim = MatchSimulator::instance.get();
    ASSERT_NE(sim, nullptr);
    ASSERT_EQ(sim->replays.size(), 1u);
    // The simulator holds the very record that was played, not a copy of it.
    EXPECT_EQ(sim->replays[0].replay, r);
}
