// Start-up: first-run language, the persistent services, pausing, loading scenes.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/testing/Harness.h"

#include "app/Game.h"
#include "core/AppStatusManager.h"
#include "core/Cookie.h"
#include "core/InitApplication.h"
#include "core/LM.h"
#include "core/LoadingNextScene.h"
#include "core/ui/QuitLeagueCommand.h"
#include "progression/EnergyControler.h"
#include "progression/ui/TopMainView.h"

#include <gtest/gtest.h>

using eng::Object;

namespace {
struct Startup : ::testing::Test {
    // Runs after the harness member is built, so the game registers with a live engine, once for
    // each test.
    void SetUp() override { game::registerGame(); }
    eng::test::Harness h;
};
}  // namespace

// Only the language part decides: region, encoding and modifier are ignored, so zh_TW gives 2 just
// as zh_CN does. A language without a text of its own, such as de_DE, gets English, 1.
TEST(LocaleTable, SystemLanguagesMapToTextLanguages) {
    struct Case {
        const char* locale;
        int id;
    } cases[] = {{"pt_BR.UTF-8", 4}, {"pt", 4},    {"zh_CN.UTF-8", 2}, {"zh_TW", 2}, {"zh", 2}, {"es_MX", 3},
                 {"it_IT@euro", 5},  {"en_GB", 1}, {"de_DE", 1},       {"", 1},      {"C", 1}};
    for (auto& c : cases) EXPECT_EQ(InitApplication::langIdForLocale(c.locale), c.id) << c.locale;
}

TEST_F(Startup, FirstRunStoresTheSystemLanguageOnceAndOpensTheStartPage) {
    // Must come before the boot scene loads, as that is where the first run reads it.
    eng::Device::overrideSystemLanguage("pt_BR.UTF-8");
    h.loadScene("BootScene");
    h.step(2);
    EXPECT_EQ(eng::Prefs::getInt("langID"), 4);
    EXPECT_EQ(LM::CURRENT_LANG(), 4);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "StartScene");
    // A later run never looks at the system language again.
    eng::Device::overrideSystemLanguage("it_IT");
    // Reading the system language again would give 5 for it_IT, so staying at 4 shows that the
    // stored id wins.
    InitApplication::initLang();
    EXPECT_EQ(LM::CURRENT_LANG(), 4);
}

TEST_F(Startup, AStoredLanguageOutsideTheTableOrNotANumberFallsBackToEnglish) {
    struct Case {
        const char* stored;  // the entry in the preferences file
        const char* warning;
    };
    // An entry of another type, such as the string "two" or the float 3.5, counts as no integer at
    // all and is reported as -1. A malformed integer gets a warning that quotes its text.
    const Case cases[] = {
        {"<i k=\"langID\">9</i>", "unknown language id 9"},
        {"<s k=\"langID\">two</s>", "unknown language id -1"},
        {"<i k=\"langID\">2x</i>", "holds '2x' for langID, which is not a number"},
        {"<i k=\"langID\"></i>", "unknown language id -1"},
        {"<f k=\"langID\">3.5</f>", "unknown language id -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The file is written directly because setInt could not produce these entries. reload()
        // then makes the preferences read it.
        eng::Files::writeAtomic(eng::Prefs::filePath(), std::string("<prefs>") + c.stored + "</prefs>");
        eng::Prefs::reload();
        // Starts from a language other than English, so the 1 below can only come from initLang().
        LM::setCURRENT_LANG(2);
        eng::Log::Capture log;
        InitApplication::initLang();
        EXPECT_EQ(LM::CURRENT_LANG(), 1);  // never Traditional Chinese, which the picker does not offer
        EXPECT_TRUE(log.hasWarning(c.warning));
        EXPECT_TRUE(log.hasWarning("using English"));
    }
}

TEST_F(Startup, EverySceneEndsWithOneCopyOfEachPersistentService) {
    h.loadScene("StartScene");
    h.step(2);
    // Kept to compare identity at the end: the copy that remains must be the first one, not one
    // brought by a later scene.
    Object* first = &AppStatusManager::instance->object();
    h.loadScene("KickScene");
    h.step(2);
    h.loadScene("LeagueScene");
    h.step(2);
    EXPECT_EQ(Object::findObjectsOfType<AppStatusManager>().size(), 1u);
    EXPECT_EQ(Object::findObjectsOfType<ListenScreenChange>().size(), 1u);
    EXPECT_EQ(&AppStatusManager::instance->object(), first);
}

TEST_F(Startup, PausingDropsTheFrameRateAndResumingRestoresIt) {
    h.loadScene("StartScene");
    h.step();
    // 30 differs from the rate expected after resuming, which shows that resuming sets 60 itself
    // and does not bring back the rate in force before the pause.
    eng::Time::setTargetFrameRate(30);  // as if the start page had not set it yet
    h.engine().setAppPaused(true);
    EXPECT_EQ(eng::Time::targetFrameRate(), 4);
    h.engine().setAppPaused(false);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
}

TEST_F(Startup, TheLoadingSceneMovesOnAfterAFifthOfASecond) {
    // The loading scene takes its target from this static, so it is set before the scene loads.
    // The checks at 0.1 s and 0.3 s lie on either side of the 0.2 s wait.
    LoadingNextScene::nextSceneName = "LeagueScene";
    h.loadScene("LoadingScene");
    h.runFor(0.1f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LoadingScene");
    h.runFor(0.2f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
}

TEST_F(Startup, QuittingTheCareerRemovesTheMeterAndTheBar) {
    Object::create("energy")->addComponent<EnergyControler>();
    Object::create("bar")->addComponent<TopMainView>();
    QuitLeagueCommand::excute();
    // No frame is run after this call, so both instance pointers must be cleared by the time it
    // returns.
    EXPECT_FALSE(EnergyControler::instance);
    EXPECT_FALSE(TopMainView::instance);
    QuitLeagueCommand::excute();  // nothing left to remove: no harm
}

TEST_F(Startup, ANonPortraitScreenAsksForPortrait) {
    h.loadScene("StartScene");
    h.step(2);
    // Wider than tall. The change is noticed on the next frame, hence the step before the check.
    eng::Screen::setSize(960, 540);
    h.step();
    EXPECT_TRUE(eng::Screen::portraitRequested());
    // The request is global state, so it is cleared here and not left for the next test.
    eng::Screen::clearPortraitRequest();
}
