// Ways into the kick scene from the start menus: the challenge and training
// launches, the mission picker and the two-button start view.
#include "engine/core/Prefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "StartFixture.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/LeagueSession.h"
#include "core/ui/GameHint.h"
#include "core/ui/StageLoading.h"
#include "core/ui/start/StartView.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "kickscene/scene/StartChallengeCommand.h"
#include "services/GMTTimer.h"

#include <chrono>
#include <thread>

using namespace eng;
using namespace eng::ui;

namespace {

using Launch = StartFixture;

// Gives the level a launch of this page should start on, taken from the page's first entry. An
// empty page yields -1, so front() is not called on an empty list.
int firstLevelOf(int page) {
    const auto& levels = LevelManager::instance().getDataByPage(page);
    return levels.empty() ? -1 : levels.front()->level;
}

}  // namespace

TEST_F(Launch, TheFirstChallengeLaunchWaitsBehindTheOverlayLaterOnesLoadAtOnce) {
    // Starting in another scene makes the later change to the kick scene visible by name.
    h.loadScene("LeagueScene");
    h.step();
    AttemptSession::current().goalNum = 4;  // dropped by a challenge launch
    AttemptSession::current().challengeResult = {true, false};
    StartChallengeCommand::excute(2);
    // No frame has run since the call, so these checks show that the overlay and the new session
    // are both in place before the scene changes.
    EXPECT_TRUE(StageLoading::instance);
    EXPECT_TRUE(AttemptSession::current().kickSceneLoadedBefore);
    EXPECT_EQ(AttemptSession::current().level, firstLevelOf(2));
    EXPECT_TRUE(AttemptSession::current().challengeResult.empty());
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_FALSE(AttemptSession::current().canUseForceLevel);
    // Three frames on, the old scene is still active. The load follows within the next 0.1 s, so
    // the overlay has been up for some frames before the switch.
    h.step(3);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    h.runFor(0.1f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    // A retry of the page: straight in.
    StartChallengeCommand::excute(2);
    // The kick scene has been loaded once, so this launch makes no overlay and queues the load
    // within the call. The pending load is read before another frame can complete it.
    EXPECT_FALSE(StageLoading::instance);
    EXPECT_TRUE(h.engine().scenes().loadPending());
}

TEST_F(Launch, AChallengePageWithoutLevelsIsRefused) {
    h.loadScene("LeagueScene");
    // Level 7 is a marker: a refused launch must leave the session as it was, so the marker
    // survives and kickSceneLoadedBefore keeps the false of the fixture's fresh session.
    AttemptSession::current().level = 7;
    StartChallengeCommand::excute(999);
    EXPECT_EQ(AttemptSession::current().level, 7);
    EXPECT_FALSE(AttemptSession::current().kickSceneLoadedBefore);
    EXPECT_FALSE(StageLoading::instance);
}

TEST_F(Launch, ATrainingRunStampsTheCareerUnlessItIsTheFreePractice) {
    // saveCareer drops the career from memory once it is written, so it has to be made current
    // again before a training run can stamp it.
    saveCareer(0, "Rui", 1, 6);
    CookieForLeague::setCurrentLeauge(0);
    h.loadScene("LeagueScene");
    GMTTimer::setNetworkTime(1.7e9);
    // With this flag set the run counts as free practice, so lastTrainTime must stay at 0.0 even
    // though a career is loaded and the clock is set.
    LeagueSession::instance().isPracticeForCoinKick = true;
    AttemptSession::current().goalNum = 5;
    StartAcademyCommand::excute();
    EXPECT_EQ(AttemptSession::current().mode, GameMode::ACADEMY);
    EXPECT_EQ(AttemptSession::current().level, 1);
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_EQ(CookieForLeague::currentLeagueData()->lastTrainTime, 0.0);
    h.runFor(0.25f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");

    LeagueSession::instance().isPracticeForCoinKick = false;
    // The network clock runs on in real time, and loading the kick scene above takes long on a
    // loaded machine: set it again right before the run that stamps it.
    GMTTimer::setNetworkTime(1.7e9);
    StartAcademyCommand::excute();
    // The clock keeps running after it is set, so the stamp may be slightly later than 1.7e9. Five
    // seconds of tolerance absorb that and still rule out the untouched 0.0.
    EXPECT_NEAR(CookieForLeague::currentLeagueData()->lastTrainTime, 1.7e9, 5.0);
    // The background save lands (its worker needs real time).
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Stepping keeps the game's frames going while the short sleep gives the worker real time. The
    // ten-second limit ends the loop if the save never finishes, and the checks below then decide
    // the result.
    while (BackgroundSaver::busy() && std::chrono::steady_clock::now() < until) {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Looked up by the slot's name and not taken from the current career, so the stamp is checked
    // in the saved record.
    auto saved = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->lastTrainTime, 1.7e9, 5.0);
    // The network time is shared by the whole process, so it is put back before another test reads
    // it.
    GMTTimer::resetNetworkTime();
}

TEST_F(Launch, EachLaunchReplacesTheSessionWithItsOwnAndCarriesOnlyWhatItKeeps) {
    h.loadScene("LeagueScene");
    h.step();
    // Each field set here differs from what a fresh training run should have, so a value carried
    // over by mistake shows up below. For example, goalNum 5 must become 0 and life 1 must become
    // MAX_LIFE.
    AttemptSession used;
    used.mode = GameMode::LEAGUE;
    used.goalNum = 5;
    used.retryTime = 3;
    used.hitBullEyeNum = 2;
    used.shownBullEye = used.showBezier = true;
    used.challengeResult = {true};
    used.life = 1;
    AttemptSession::launch(used);
    // A training run from the start page (no career: the free practice) counts everything afresh.
    StartAcademyCommand::excute(true);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::ACADEMY);
    EXPECT_EQ(AttemptSession::current().level, 1);
    EXPECT_EQ(AttemptSession::current().life, AttemptSession::MAX_LIFE);
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_EQ(AttemptSession::current().retryTime, 0);
    EXPECT_EQ(AttemptSession::current().hitBullEyeNum, 0);
    // The two flags are joined so that one expectation fails if either is carried over.
    EXPECT_FALSE(AttemptSession::current().shownBullEye || AttemptSession::current().showBezier);
    EXPECT_TRUE(AttemptSession::current().challengeResult.empty());
    // The true passed to the launch is kept in the session, which is how a later retry can know
    // where the run began.
    EXPECT_TRUE(AttemptSession::current().trainingFromStartPage);
    h.runFor(0.3f);
    ASSERT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    // Its retry starts the run again from where it came from.
    AttemptSession::current().goalNum = 4;
    AttemptSession::current().retryTime = 2;
    // No argument is passed this time. The counters still go back to zero, but
    // trainingFromStartPage is taken over from the running session, so the retry keeps its origin.
    StartAcademyCommand::excute();
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_TRUE(AttemptSession::current().trainingFromStartPage);
    h.runFor(0.3f);
    // A challenge page after it counts afresh: none of the run's goals or retries bought.
    AttemptSession::current().goalNum = 4;
    AttemptSession::current().retryTime = 2;
    AttemptSession::current().life = 1;
    // The session still holds a training run with 4 goals, 2 retries and 1 life, none of which may
    // reach the challenge. The level must be the page's first, not the training run's 1.
    StartChallengeCommand::excute(2);
    EXPECT_EQ(AttemptSession::current().mode, GameMode::CHALLANGE);
    EXPECT_EQ(AttemptSession::current().level, firstLevelOf(2));
    EXPECT_EQ(AttemptSession::current().life, AttemptSession::MAX_LIFE);
    EXPECT_EQ(AttemptSession::current().goalNum, 0);
    EXPECT_EQ(AttemptSession::current().retryTime, 0);
    EXPECT_FALSE(AttemptSession::current().isReplay);
    EXPECT_FALSE(AttemptSession::current().canUseForceLevel);
    h.step(2);
    // The scene played is the one launched: its component reads the new session.
    ASSERT_TRUE(h.runUntil([] { return GameSession::instance.get() != nullptr; }, 2));
    EXPECT_EQ(GameSession::instance->life(), AttemptSession::MAX_LIFE);
}

TEST_F(Launch, TheMissionPickerListsOpenAndLockedPagesAndStartsAnOpenOne) {
    h.loadScene("StartScene");
    h.step();
    // The menu is built on a bare object and its handler is called directly, because the start
    // scene itself opens with the other start page.
    Object* holder = Object::create("menu");
    StartView* menu = holder->addComponent<StartView>();
    menu->goChallenge();
    h.runFor(1.2f);
    ChooseMissionView* v = Object::findObjectOfType<ChooseMissionView>();
    ASSERT_NE(v, nullptr);
    auto rows = v->object().getComponentsInChildren<MissionPageRender>();
    ASSERT_GE(rows.size(), 2u);
    std::vector<int> pages;
    for (MissionPageRender* r : rows) pages.push_back(r->dataAs<MissionPageVO>()->page);
    EXPECT_EQ(pages.front(), 1) << "page 0 is not a page";
    // Pages must run without gaps or repeats from 1, as in 1, 2, 3. The checks below rely on this
    // when they take rows[0] as page 1 and rows[1] as page 2.
    for (size_t i = 1; i < pages.size(); ++i) EXPECT_EQ(pages[i], pages[i - 1] + 1);
    // The lock state shows in the card's own tint: white for an open page, another colour for a
    // locked one.
    auto cardColour = [](MissionPageRender* r) { return r->object().find("Panel")->getComponent<Image>()->color; };
    EXPECT_EQ(cardColour(rows[0]), Color::white());
    EXPECT_NE(cardColour(rows[1]), Color::white()) << "page 2 waits for a star on page 1";
    // A locked page wears a lock, the picker says how pages open, and a tap on one says it again.
    auto locked = [](MissionPageRender* r) { return r->object().find("Panel/lock")->activeSelf(); };
    EXPECT_FALSE(locked(rows[0]));
    EXPECT_TRUE(locked(rows[1]));
    Object* hint = v->object().find("Panel/hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy());
    EXPECT_EQ(hint->getComponent<eng::ui::Text>()->text(), LM::getText("challengePagesHint"));
    rows[1]->onClickRender();
    h.step();
    ASSERT_NE(Object::findObjectOfType<GameHint>(), nullptr) << "the tap on a locked page is answered";
    // An open page launches within this time, as the end of the test shows, so still being in the
    // start scene means the locked tap started nothing.
    h.runFor(1.2f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    // A star on page 1 opens page 2.
    Cookie::setPageStar(1, 1);
    rows[1]->refreshView();
    EXPECT_EQ(cardColour(rows[1]), Color::white());
    EXPECT_FALSE(locked(rows[1]));
    // Page 2 is open now but has no star of its own, while page 1 shows its first star and not the
    // second.
    EXPECT_FALSE(rows[1]->object().find("Panel/star1")->activeSelf());
    rows[0]->refreshView();
    EXPECT_TRUE(rows[0]->object().find("Panel/star1")->activeSelf());
    EXPECT_FALSE(rows[0]->object().find("Panel/star2")->activeSelf());
    rows[1]->onClickRender();
    // The launch waits for the picker to leave: the scene is unchanged at 0.9 s and the kick scene
    // is active by 1.2 s.
    h.runFor(0.9f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    h.runFor(0.3f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_EQ(AttemptSession::current().level, firstLevelOf(2));
}

TEST_F(Launch, BackFromTheMissionPickerBringsTheStartPageBack) {
    h.loadScene("LeagueScene");
    h.step();
    // The picker is made without coming from a start page, so the page expected after the back
    // action has to be a newly made one.
    ChooseMissionView* v = ChooseMissionView::create();
    ASSERT_NE(v, nullptr);
    h.runFor(0.5f);
    v->onBack();
    h.runFor(0.9f);
    // At 0.9 s the page is not there yet and by 1.1 s it is, with the picker gone.
    EXPECT_FALSE(StartPageView::instance);
    h.runFor(0.2f);
    EXPECT_TRUE(StartPageView::instance);
    EXPECT_EQ(Object::findObjectOfType<ChooseMissionView>(), nullptr);
}
