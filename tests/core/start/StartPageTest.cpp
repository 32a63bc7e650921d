// The start page as the player meets it, headless: the first run's language,
// the three main buttons with and without a career, the intro and outro, the
// side buttons and the back key.
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"

#include "StartFixture.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/LeagueMainView.h"
#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/GameHint.h"
#include "core/ui/start/OtherBtns.h"
#include "core/ui/start/StartPageTweenEffect.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/PauseView.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/CoinKickView.h"
#include "replay/CookieForReplay.h"
#include "replay/ui/ReplayView.h"
#include "services/ui/GPlayService.h"
#include "simulation/QuickSimulateMatchUtil.h"

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace eng;
using namespace eng::ui;

namespace {

using StartPage = StartFixture;

// Counts log entries and not occurrences: an entry that holds the fragment twice still adds one.
int countLines(const Log::Capture& log, const std::string& fragment) {
    int n = 0;
    for (const LogEntry& e : log.entries())
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

/** Every text under an object that shows a missing key. */
std::vector<std::string> missingTexts(Object& root) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the very front, so "UD-title" is
    // collected and "see UD-title" is not.
    for (Text* t : root.getComponentsInChildren<Text>(true))
        if (t->text().rfind("UD-", 0) == 0) out.push_back(t->text());
    return out;
}

}  // namespace

TEST_F(StartPage, FirstRunOnAPortugueseSystemStoresItsLanguageAndShowsPortuguese) {
    // The system language has to be replaced before the boot scene loads, because the first run
    // picks the stored language from it. Here "pt_BR.UTF-8" has to end up as langID 4.
    Device::overrideSystemLanguage("pt_BR.UTF-8");
    // The capture starts before the scene loads so that it holds the entries written during boot.
    Log::Capture log;
    h.loadScene("BootScene");
    h.runFor(0.5f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    EXPECT_EQ(Prefs::getInt("langID"), 4);
    StartPageView* page = StartPageView::instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textAt(&page->object(), "Panel/btns/newBtn/Text"), "Novo jogo");
    EXPECT_EQ(textAt(&page->object(), "Panel/btns/loadBtn/Text"), "Carregar jogo");
    EXPECT_EQ(textAt(&page->object(), "Panel/verTxt"), "v " + GameConfig::ver);
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the texts that lack a translation.
    EXPECT_EQ(missingTexts(page->object()), std::vector<std::string>{});
    // The first start is reported once; the page also readies the game for play.
    EXPECT_TRUE(Cookie::gameFirstStart());
    EXPECT_EQ(countLines(log, "analytics event game_first_start / no_set_action"), 1);
    EXPECT_EQ(Time::targetFrameRate(), GameConfig::FRAME_RATE);
    EXPECT_TRUE(Screen::keepAwake());
    EXPECT_TRUE(QuickSimulateMatchUtil::randomInited);
    EXPECT_EQ(QuickSimulateMatchUtil::randomList.size(), 300u);
    // A second start in the same run. The shorter fragment matches the event whatever follows its
    // name, so the count of 1 also rules out a second report with other details.
    h.loadScene("StartScene");
    h.runFor(0.5f);
    EXPECT_EQ(countLines(log, "analytics event game_first_start"), 1);
}

TEST_F(StartPage, TheStartRemovesWhatUnfinishedReplaySavesLeftAndNothingElse) {
    // The folder is made here because no replay has been saved in this test to create it.
    const std::string dir = CookieForReplay::folderPath();
    Paths::makeDirs(dir);
    const std::vector<std::string> leftovers = {"R_1_99_12_4_8_0.rp0.tmp", "R_1_99_13_4_8_2.rp0.tmp"};
    const std::vector<std::string> kept = {
        "R_1_99_12_4_8_0.rp0",  // a finished replay
        "R_1_99_14_4_8_1.rp0",  // another one
        "notes.tmp",            // not the game's
        "R_x.rp0.tmp",          // not the temporary file of a replay name
        "R_1_99_15_4_8_0.rp0.tmp.keep",
    };
    // These writes are asserted because a leftover that was never written would seem to have been
    // removed by the start.
    for (const auto& f : leftovers) ASSERT_TRUE(Files::writeAtomic(dir + f, "half a replay"));
    for (const auto& f : kept) ASSERT_TRUE(Files::writeAtomic(dir + f, "x"));
    // The name has the same form as the leftovers above, so being a folder is the only thing that
    // spares it.
    std::filesystem::create_directory(dir + "R_1_99_16_4_8_0.rp0.tmp");  // a folder is never removed
    h.loadScene("BootScene");
    h.runFor(0.5f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    std::vector<std::string> expect = kept;
    std::sort(expect.begin(), expect.end());
    // One comparison covers both directions: a leftover still present or a kept file lost would
    // each change the list. The expected names are sorted to match the listing's order. The folder
    // is not in that listing, so it is checked separately.
    EXPECT_EQ(Files::list(dir), expect);
    EXPECT_TRUE(std::filesystem::is_directory(dir + "R_1_99_16_4_8_0.rp0.tmp"));
}

TEST_F(StartPage, WithoutACareerContinueAndLoadTakeNoClicks) {
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->continueBtn->interactable);
    EXPECT_FALSE(page->loadBtn->interactable);
    EXPECT_TRUE(page->newBtn->interactable);
    // The button has two faces: a plain text without a career, and a panel with the career's
    // details when there is one.
    EXPECT_TRUE(page->object().find("Panel/btns/continueBtn/Text")->activeSelf());
    EXPECT_FALSE(page->object().find("Panel/btns/continueBtn/Panel")->activeSelf());
    tapOnPage("Panel/btns/continueBtn");
    tapOnPage("Panel/btns/loadBtn");
    page->onContinue();  // the handler itself refuses too
    // A press that is accepted leads on after about one second, so 1.5 s is long enough for a
    // wrongly accepted one to change the scene or open the slot picker.
    h.runFor(1.5f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    EXPECT_FALSE(page->hiding);
    EXPECT_EQ(Object::findObjectOfType<ChooseDataSlotView>(), nullptr);
}

TEST_F(StartPage, ASavedCareerShowsOnContinueAndContinueOpensIt) {
    // Slot 1 is used instead of the first one, so opening the wrong slot would show in the name
    // check at the end.
    saveCareer(1, "Ayo", 2, 5);
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->continueBtn->interactable);
    EXPECT_FALSE(page->object().find("Panel/btns/continueBtn/Text")->activeSelf());
    EXPECT_TRUE(page->object().find("Panel/btns/continueBtn/Panel")->activeSelf());
    EXPECT_EQ(textAt(&page->object(), "Panel/btns/continueBtn/Panel/infoTxt"),
              "Ayo  " + LM::getText("roundAndSeasonInfo", 2, 5));
    // The line above builds both sides from the same lookup, so it would not notice swapped
    // arguments. The literal text fixes the order: season first, then round.
    EXPECT_EQ(LM::getText("roundAndSeasonInfo", 2, 5), "Season 2, round 5");
    tapOnPage("Panel/btns/continueBtn");
    // The scene changes only once the outro is over: not yet at 0.9 s, done by 1.2 s.
    h.runFor(0.9f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    h.runFor(0.3f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    EXPECT_EQ(CookieForLeague::current_league_name, CookieForLeague::getNameBySlotIndex(1));
    ASSERT_TRUE(CookieForLeague::currentLeagueData());
    EXPECT_EQ(CookieForLeague::currentLeagueData()->myPlayerName, "Ayo");
}

TEST_F(StartPage, NewTwiceStartsTheTutorialOnce) {
    saveCareer(0, "Lia", 1, 3);
    CookieForLeague::setCurrentLeauge(0);  // a career in memory: New drops it
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    int kickLoads = 0;
    // The comparison is added as 0 or 1, so only loads of the kick scene are counted. The active
    // scene's name alone could not tell one load from two.
    h.engine().scenes().sceneLoaded.add([&](const std::string& s) { kickLoads += s == "KickScene"; });
    tapOnPage("Panel/btns/newBtn");
    // Calling the handler directly gets past the canvas, which takes no input during an outro, so
    // it is the page's own hiding state that has to reject the second press.
    page->onNew();  // a second press while the outro runs
    EXPECT_TRUE(page->hiding);
    EXPECT_FALSE(CookieForLeague::currentLeagueData());
    // This is well over twice the outro's length, so a second launch set off by the second press
    // would have landed and been counted.
    h.runFor(2.5f);
    EXPECT_EQ(kickLoads, 1);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_EQ(GameSession::mode, GameMode::CHALLANGE);
    // The tutorial is the first level of challenge page 1, so the expected level comes from the
    // level data and not from a fixed number.
    const auto& page1 = LevelManager::instance().getDataByPage(1);
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(GameSession::level(), page1.front()->level);
    EXPECT_EQ(GameSession::_life, 3);
    EXPECT_TRUE(GameSession::kickSceneLoadedBefore);
}

TEST_F(StartPage, NewPressedDuringTheIntroStillLeadsOnAfterOneSecond) {
    h.loadScene("StartScene");
    // A single frame creates the page but leaves the intro unfinished, which the check of
    // _appeared confirms.
    h.step(1);
    StartPageView* page = StartPageView::instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getComponent<StartPageTweenEffect>()->_appeared);
    page->onNew();
    // The press is not held back until the intro ends: that would take up to 2.6 s, and the kick
    // scene must be active after 1.3 s.
    h.runFor(1.3f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
}

TEST_F(StartPage, TheIntroBringsTheButtonsInAndTheOutroTakesThemOut) {
    h.loadScene("StartScene");
    h.step(1);
    StartPageView* page = StartPageView::instance.get();
    ASSERT_NE(page, nullptr);
    auto* fx = page->getComponent<StartPageTweenEffect>();
    Object* logo = page->object().find("Panel/logo");
    Object* title = page->object().find("Panel/title");
    EXPECT_FALSE(logo->activeSelf());
    EXPECT_FALSE(title->activeSelf());
    // Reads where a button is now. The start and end markers are objects in the same layout, so
    // positions are compared with them and not with fixed numbers, and the test keeps working if
    // the layout moves.
    auto x = [&](int i) { return fx->btnArr[static_cast<size_t>(i)]->anchoredPosition().x; };
    auto markerX = [&](const std::vector<Weak<RectTransform>>& m, int i) {
        return m[static_cast<size_t>(i)]->anchoredPosition().x;
    };
    // After one frame the first button is still on its start marker, so the later check against
    // the end markers proves that it moved.
    EXPECT_NEAR(x(0), markerX(fx->btnStartPosArr, 0), 1e-3f);
    h.runFor(2.6f);
    EXPECT_TRUE(fx->_appeared);
    // Half a unit of slack allows for the end of the movement, where the button may not sit
    // exactly on its marker.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x(i), markerX(fx->btnEndPosArr, i), 0.5f) << i;
    EXPECT_NEAR(logo->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(title->getComponent<CanvasGroup>()->alpha, 1.0f, 1e-3f);
    // Adding a full turn before taking the remainder makes equal angles compare equal: -360, 0 and
    // 360 all come out as 0.
    EXPECT_NEAR(std::fmod(title->transform().localEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.5f);

    page->onLoad();
    // Input is shut off within the call, before any frame, so no tap can reach a button that is on
    // its way out.
    EXPECT_FALSE(page->getComponent<Canvas>()->inputEnabled);
    // By 0.95 s the outro has put everything away, but the page object still exists and can be
    // measured. The next 0.2 s replace it with the picker, after which page, fx and logo must not
    // be used.
    h.runFor(0.95f);
    EXPECT_NEAR(logo->transform().localScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(title->activeSelf());
    EXPECT_NEAR(x(0), markerX(fx->btnStartPosArr, 0), 0.5f);
    EXPECT_TRUE(page->object().find("Panel/OtherBtns")->getComponent<OtherBtns>()->_isHide);
    h.runFor(0.2f);
    ChooseDataSlotView* picker = Object::findObjectOfType<ChooseDataSlotView>();
    ASSERT_NE(picker, nullptr);
    // The same picker class can be opened for another purpose, so the flag shows that Load was the
    // one that asked for it.
    EXPECT_TRUE(picker->forLoad);
    EXPECT_FALSE(StartPageView::instance);
    // Cancelling the picker brings the start page back.
    h.runFor(1.0f);
    // The page is expected back after 0.9 s. The picker's removal is checked half a second later,
    // so the two may overlap for a moment.
    picker->onCancel();
    h.runFor(0.9f);
    EXPECT_TRUE(StartPageView::instance);
    h.runFor(0.5f);
    EXPECT_EQ(Object::findObjectOfType<ChooseDataSlotView>(), nullptr);
}

TEST_F(StartPage, TheBackKeyAsksToQuit) {
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    h.key(Key::Escape);
    Alert* a = Alert::instance.get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(textAt(&a->object(), "Panel/Text"), LM::getText("quitGameAlert"));
    // The page remembers that its question is open, and the next press of the key relies on this
    // to avoid stacking a second alert.
    EXPECT_TRUE(page->_haveAlert);
    // The back key again is the alert's cancel; it does not ask a second question.
    h.runFor(0.6f);
    h.key(Key::Escape);
    // Two frames let the alert close and the page clear its flag. Without that reset the next
    // press could not ask again.
    h.step(2);
    EXPECT_FALSE(Alert::instance);
    EXPECT_FALSE(page->_haveAlert);
    EXPECT_FALSE(Device::quitRequested());
    // Asked again, OK quits.
    h.key(Key::Escape);
    ASSERT_TRUE(Alert::instance);
    h.runFor(0.6f);
    tap(&Alert::instance->object(), "Panel/btns/okBtn");
    // The platform layer records the request and the test goes on running, so quitting can be
    // checked like any other state.
    EXPECT_TRUE(Device::quitRequested());
}

TEST_F(StartPage, TheSoundSwitchFlipsTheStoredSettingAndItsButton) {
    // Stored before the scene loads, so the page has to open with the setting already off and not
    // be switched later.
    Prefs::setInt("soundOn", 0);
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    Object* on = page->object().find("Panel/OtherBtns/soundBtnOn");
    Object* off = page->object().find("Panel/OtherBtns/soundBtnOff");
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(SoundManager::instance->soundOn);
    // Each button shows the present state and flips it when tapped: the one for "off" is visible
    // while the sound is off, and tapping it turns the sound on.
    tap(off);
    EXPECT_EQ(Prefs::getInt("soundOn"), 1);
    EXPECT_TRUE(SoundManager::instance->soundOn);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    tap(on);
    EXPECT_EQ(Prefs::getInt("soundOn"), 0);
    EXPECT_FALSE(SoundManager::instance->soundOn);
}

TEST_F(StartPage, SideButtonsReachTheSocialPageTheGamesServiceAndTheReplays) {
    StartPageView* page = openStartPage();
    ASSERT_NE(page, nullptr);
    tapOnPage("Panel/OtherBtns/likeBtn");
    // The device layer keeps the last address it was asked to open, so the button can be checked
    // without a browser.
    EXPECT_EQ(Device::lastOpenedURL(), OtherBtns::SOCIAL_PAGE_URL);
    tapOnPage("Panel/OtherBtns/gplayBtn");
    ASSERT_TRUE(GPlayService::instance);
    // The log shows that the tap began a connection. Being ready is checked only after the frames
    // below, because the answer does not come within the call.
    EXPECT_NE(GPlayService::instance->debugLog.find("start connect "), std::string::npos);
    h.step(2);  // the local games profile answers the next frame
    EXPECT_TRUE(GPlayService::instance->isReady());
    tapOnPage("Panel/OtherBtns/replayBtn");
    h.runFor(1.1f);
    EXPECT_FALSE(StartPageView::instance);
    ReplayView* replays = Object::findObjectOfType<ReplayView>();
    ASSERT_NE(replays, nullptr);
    EXPECT_FALSE(replays->autoShowAddView);
    h.runFor(1.0f);
    // Set by hand so that closing has something to change: the check for LEAGUE below would prove
    // little if the mode were that already.
    GameSession::mode = GameMode::REPLAY;
    replays->onClose();
    // Gone after its hide, leaving the kick scene in career mode, and the start page comes back.
    ASSERT_TRUE(h.runUntil([] { return !ReplayView::instance; }, 1.5f));
    EXPECT_EQ(GameSession::mode, GameMode::LEAGUE);
    h.step(2);
    EXPECT_TRUE(StartPageView::instance);
}

TEST_F(StartPage, TheOtherModesAppearOnceTheTutorialIsBehindAndLeadToThePickerAndTraining) {
    // Looked up again on each call because every opening of the start scene makes a new page. A
    // pointer kept from the first one would be left dangling after the second.
    auto modes = [] { return StartPageView::instance->object().find("Panel/btns/modes"); };
    ASSERT_NE(openStartPage(), nullptr);
    EXPECT_FALSE(modes()->activeSelf()) << "before the tutorial, New is the way in";
    // Confirming the tutorial's finished screen (or skipping the tutorial) is stored for good.
    TutoFinishedView::leaveToCareer();
    // Leaving the tutorial starts a change of its own, which gets half a second to finish before
    // the start scene is loaded over it.
    h.runFor(0.5f);
    EXPECT_TRUE(Cookie::tutoFinished());
    ASSERT_NE(openStartPage(), nullptr);
    // Being active in the whole hierarchy is a stronger check than the object's own flag, since a
    // hidden parent would still hide the buttons.
    ASSERT_TRUE(modes()->activeInHierarchy());
    EXPECT_TRUE(missingTexts(*modes()).empty());
    EXPECT_EQ(textAt(modes(), "challengeBtn/Text"), LM::getText("challengeLevels"));
    EXPECT_EQ(textAt(modes(), "trainingBtn/Text"), LM::getText("training"));

    // Challenges: the page leaves, the mission picker opens, and its back brings the page again.
    tapOnPage("Panel/btns/modes/challengeBtn");
    h.runFor(1.2f);
    ChooseMissionView* picker = Object::findObjectOfType<ChooseMissionView>();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(StartPageView::instance);
    picker->onBack();
    h.runFor(1.2f);
    ASSERT_TRUE(StartPageView::instance);
    // The returned page plays its intro again. This is the same 2.6 s that openStartPage allows,
    // so the training button is in place before it is tapped.
    h.runFor(2.6f);
    // Training: a training run in the kick scene.
    tapOnPage("Panel/btns/modes/trainingBtn");
    h.runFor(1.5f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_EQ(GameSession::mode, GameMode::ACADEMY);
}

TEST_F(StartPage, TrainingFromTheStartPageIsLeftForTheSavedCareersHubOrBackToThePage) {
    // The cases cross two ways of leaving a training run with having a saved career or not. The
    // way out should make no difference: only the saved career decides between its hub and the
    // start page.
    struct Case {
        const char* what;
        bool saved;         // a career is saved (Continue would open it)
        bool byResultMenu;  // left from the result screen's menu, else from the pause's leave
    };
    const Case cases[] = {
        {"no career, the pause's leave", false, false},
        {"no career, the result's menu", false, true},
        {"a saved career, the pause's leave", true, false},
        {"a saved career, the result's menu", true, true},
    };
    // The training button is hidden until the tutorial is finished, so this is done once for all
    // the cases.
    TutoFinishedView::leaveToCareer();
    h.runFor(0.5f);
    // The cases run in one game and share its stored data, so each begins by setting up its own
    // career state. The trace names the case in a failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CookieForLeague::clearCurrentLeagueData();
        if (c.saved) {
            // Saving makes the slot the last-used career and then clears it from memory, which is
            // the state of a player who has just opened the game.
            saveCareer(0, "Lia", 1, 3);
        } else {
            // The slot, its replays and the last-used name are stored apart, so all three are
            // cleared. Otherwise a career saved by an earlier case could still be found.
            CookieForLeague::deleteSlot(CookieForLeague::getNameBySlotIndex(0), 0);
            CookieForReplay::deleteSlot(0);
            CookieForLeague::setLastUsedLeagueName("");
        }
        ASSERT_NE(openStartPage(), nullptr);
        tapOnPage("Panel/btns/modes/trainingBtn");
        ASSERT_TRUE(h.runUntil([&] { return h.engine().scenes().activeSceneName() == "KickScene"; }, 3.0f));
        h.runFor(1.0f);
        // Nothing in memory names a career at this point, so the hub reached at the end has to
        // come from the saved one.
        EXPECT_FALSE(CookieForLeague::currentLeagueData()) << "the start page loads no career";
        if (c.byResultMenu) {
            // The result screen is created directly instead of playing a run to its end, as only
            // its menu button matters here.
            ArcadeResultView* result = ArcadeResultView::create();
            ASSERT_NE(result, nullptr);
            h.step(2);
            result->onMenu();
        } else {
            PauseBtn* pause = Object::findObjectOfType<PauseBtn>();
            ASSERT_NE(pause, nullptr);
            pause->onPause();
            h.step();
            ASSERT_TRUE(Alert::instance);
            // The pause opens as an alert, and its OK is the choice to leave.
            Alert::instance->onOk();
        }
        h.step(2);
        if (!c.saved) {
            EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
            // The long wait gives a wrongly opened hub or training card time to appear before both
            // are checked to be absent.
            h.runFor(3.0f);
            EXPECT_TRUE(StartPageView::instance) << "the start page it came from";
            EXPECT_EQ(Object::findObjectOfType<LeagueMainView>(), nullptr);
            EXPECT_EQ(Object::findObjectOfType<CoinKickView>(), nullptr);
            continue;
        }
        EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
        ASSERT_TRUE(CookieForLeague::currentLeagueData()) << "the saved career, loaded";
        // The scene's name changes before the hub exists, so it is waited for, up to 5 s.
        ASSERT_TRUE(h.runUntil([] { return LeagueMainView::instance.get() != nullptr; }, 5.0f)) << "its hub";
        EXPECT_EQ(Object::findObjectOfType<CoinKickView>(), nullptr) << "not the career's training card";
        h.runFor(1.0f);
        // A result of 0 means the text starts with the name. What follows it in the label is left
        // open.
        EXPECT_EQ(textAt(&LeagueMainView::instance->object(), "Panel/top/Panel/nameTxt").rfind("Lia", 0), 0u)
            << "the hub shows the career";
    }
}

TEST_F(StartPage, AHubAskedForWithoutACareerIsTheStartPageInstead) {
    // The fixture has cleared the current career, so the scene comes up with none to show.
    h.loadScene("LeagueScene");
    h.runFor(0.5f);
    eng::Log::Capture log;
    // The null tells the caller at once that there is no hub. The change to the start page follows
    // in the next frames.
    EXPECT_EQ(LeagueMainView::create(), nullptr);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    EXPECT_TRUE(log.hasWarning("without a career"));
}

TEST_F(StartPage, APlayerWithACareerHasTheOtherModesToo) {
    // Nothing here finishes the tutorial, so the true value below has to follow from having a
    // career.
    saveCareer(0, "Lia", 2, 5);  // saved before the tutorial flag existed
    ASSERT_NE(openStartPage(), nullptr);
    EXPECT_TRUE(StartPageView::instance->object().find("Panel/btns/modes")->activeSelf());
    EXPECT_TRUE(Cookie::tutoFinished());
}

TEST_F(StartPage, TheEmptyCareerSceneIsNoTrapItsBackKeyLeadsToTheStartPage) {
    h.loadScene("LeagueScene");
    h.runFor(0.5f);
    // A view with a back action of its own takes the key first.
    int backs = 0;
    // The callback writes to a local counter, so the view is destroyed before the test goes on to
    // the scene's own back action.
    Canvas* view = Style::canvas("View");
    view->object().addComponent<BackWhenClickESC>()->callBack = [&backs] { ++backs; };
    // A frame passes after adding the component and again after destroying the view, so that each
    // change has taken effect when the key is pressed.
    h.step();
    h.key(Key::Escape);
    h.step(2);
    // One press must run the view's action once and go no further: the scene stays the same until
    // the view is gone.
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    Object::destroy(&view->object());
    h.step();
    h.key(Key::Escape);
    h.step(2);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
}

TEST_F(StartPage, ASaveThatFailsIsToldWithARedToast) {
    ASSERT_NE(openStartPage(), nullptr);
    // Preferences are written to this temporary name first, so blocking it makes the write fail
    // without touching the stored file.
    const std::string prefsBlocker = Prefs::filePath() + ".tmp";
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"a career slot", [] { CookieForLeague::reportSaveFailure(CookieForLeague::getNameBySlotIndex(0)); }},
        // A folder where the temporary file must go fails the write, as a full disk would.
        {"the preferences",
         [&] {
             // The folder must be in place before the value is set, because the change is what
             // causes the write at the end of the frame.
             std::filesystem::create_directory(prefsBlocker);
             Prefs::setInt("soundOn", 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Toasts left from the case before are removed, and a frame is run to finish that, so the
        // count of exactly one below belongs to this failure alone.
        for (GameHint* old : Object::findObjectsOfType<GameHint>()) Object::destroy(&old->object());
        h.step();
        c.fail();
        h.step(3);  // the preferences are written, and fail, at the end of a frame
        GameHint* hint = Object::findObjectOfType<GameHint>();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->desc, LM::getText(CookieForLeague::SAVE_FAILED_TEXT));
        EXPECT_EQ(hint->color, eng::ui::Palette::danger);
        EXPECT_EQ(Object::findObjectsOfType<GameHint>().size(), 1u) << "one toast per failure";
    }
    // With the folder gone, saving has to succeed again, which shows that one failed write does
    // not block later ones.
    std::filesystem::remove(prefsBlocker);
    EXPECT_TRUE(Prefs::save());
}
