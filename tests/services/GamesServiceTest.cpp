// The games service as a local profile in the data folder: signing in, the
// automatic sign-in after a first success, unlocks and steps, the boards'
// ten best, a store that cannot be written, the career's achievement rules,
// and the sign-in and leaderboard screens played through taps.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/ui/Text.h"

#include "ServicesTestKit.h"
#include "app/Game.h"
#include "career/CareerStatistics.h"
#include "career/ui/LeagueHistoryView.h"
#include "career/ui/MoreView.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupVO.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/scene/effects/GoalOrAssistView.h"
#include "services/ui/AchievementIntroView.h"
#include "services/ui/AchievementTriggers.h"
#include "services/ui/AchievementUtil.h"
#include "services/ui/ConnectGPlayAlert.h"
#include "services/ui/ConnectGPlayView.h"
#include "services/ui/FBScoreRender.h"
#include "services/ui/GPlayService.h"
#include "services/ui/LocalAchievementRender.h"
#include "services/ui/LocalGamesListView.h"
#include "services/ui/LocalGamesProfile.h"
#include "services/ui/SubmitScoreView.h"
#include "services/ui/SumbitScoreHint.h"
#include "simulation/MatchSimulator.h"
#include "tests/kickscene/KickFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using eng::Object;
using svctest::tapUI;

namespace {

// Exercises the games service against the real profile store in the data folder. The fixture drops
// any plugin, loads LeagueScene and steps frames; a test then calls the service directly or taps a
// view, and mostly checks the outcome by loading the profile again. Sign-in and score results
// arrive on later frames, so a request has to be followed by steps before its result is checked.
// The service, its plugin, the current career and the career hub callback are static state shared
// between tests, which is why set-up and tear-down reset what a test may have left there.
class GamesService : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerGame();
        GPlayService::setPlugin(nullptr);  // a fresh local profile, signed out
        h.loadScene("LeagueScene");
        h.step(2);
    }
    // These statics outlive the fixture. The hub callback in particular may hold a lambda that
    // captured a test's local counter by reference, so it must not stay set once that test has
    // returned.
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        GPlayService::setPlugin(nullptr);
        ConnectGPlayView::openCareerHub = nullptr;
    }
    GPlayService& service() { return *GPlayService::instance.get(); }
    // The cast is unchecked and holds as long as the plugin is the local profile, which is what
    // setPlugin(nullptr) leaves in place.
    LocalGamesProfile& profile() { return static_cast<LocalGamesProfile&>(GPlayService::plugin()); }
    // Steps two frames because the answer to ConnectService does not come within the call. An
    // ASSERT in a helper returns from the helper alone: on a failed sign-in the calling test is
    // marked as failed but still runs on.
    void signIn() {
        service().ConnectService();
        h.step(2);
        ASSERT_TRUE(service().isReady());
    }
    // Loads the store afresh on each call, so a test sees what was really kept and not a cached
    // copy. An id without a record gives a default value, which reads as locked with zero steps.
    LocalAchievementVO achievement(const std::string& id) {
        for (const auto& a : profile().load().achievements)
            if (a.id == id) return a;
        return {};
    }
    /** Makes the profile's store unwritable: a file stands where its folder would be. */
    void blockStore() {
        // The folder has to go first, since a file cannot be opened for writing where a directory
        // stands. This also deletes whatever the profile had kept. The temporary stream closes at
        // the end of the next statement, so the file is in place on return.
        std::filesystem::remove_all(eng::Paths::dataDir() + "/gamesservice");
        std::ofstream(eng::Paths::dataDir() + "/gamesservice") << "in the way";
    }
    // The returned object is the current career itself, not a copy: tests go on changing its
    // season, round or save slot and expect the game code to see the change. Its player name is
    // the one that later appears beside submitted scores.
    std::shared_ptr<LeagueStatusVO> career() {
        auto r = std::make_shared<LeagueStatusVO>();
        r->myPlayerName = "Ada Marsh";
        CookieForLeague::setCurrentLeagueData(r);
        return r;
    }
    eng::test::Harness h;
};

TEST_F(GamesService, TheGamesProfileButtonInMoreSignsInAndOpensTheBoardsAndAchievements) {
    career();
    MoreView* more = MoreView::create();
    ASSERT_NE(more, nullptr);
    h.runFor(1.2f);
    // The flag does not set anything up; it states what the pass expects to find. The first pass
    // starts signed out and its tap signs in, and the second pass inherits that state.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        EXPECT_EQ(service().isReady(), signedIn);
        tapUI(h, more->object().find("Panel/gplayBtn"));
        h.step(3);
        EXPECT_TRUE(service().isReady());
        SubmitScoreView* boards = Object::findObjectOfType<SubmitScoreView>();
        ASSERT_NE(boards, nullptr) << "the boards and achievements open";
        // Looks through whatever toasts exist at this moment; having none passes as well. What
        // must not appear is the sign-in success text, since the one tap has already opened the
        // card.
        for (GameHint* hint : Object::findObjectsOfType<GameHint>())
            EXPECT_EQ(hint->object().getComponentInChildren<eng::ui::Text>(true)->text().find(
                          LM::getText("connectGPSuccess")),
                      std::string::npos)
                << "no word to press again";
        // Closes the card and lets it go, so the second pass cannot mistake the first pass's card
        // for its own.
        boards->onClose();
        h.runFor(0.5f);
    }
}

TEST_F(GamesService, SignInKeepsTheProfileAndLaterStartsSignInByThemselves) {
    // One second is well past the 0.2 s after which an automatic sign-in would come, so still
    // being signed out means that none was started.
    h.runFor(1.0f);
    EXPECT_FALSE(service().isReady()) << "never signed in: no automatic sign-in";
    EXPECT_FALSE(Cookie::isGPConnectedBefore());
    int successes = 0;
    service().OnConnectSuccessHandler.add([&] { ++successes; });
    service().ConnectService();
    // Fails only if the service is ready and the success handler has run, both within the call
    // itself.
    EXPECT_FALSE(service().isReady() && successes) << "the answer comes after the ask";
    h.step(2);
    EXPECT_TRUE(service().isReady());
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(Cookie::isGPConnectedBefore());
    EXPECT_TRUE(eng::Paths::exists(LocalGamesProfile::storePath()));
    EXPECT_NE(service().debugLog.find("Connected!"), std::string::npos);

    // The next start: a new service, signed out, signs in 0.2 s after it starts.
    Object::destroy(&service().object());
    // Dropping the plugin signs the profile out, while the connected-before cookie from the first
    // sign-in stays set. That cookie is what sets this start apart from the one at the top of the
    // test.
    GPlayService::setPlugin(nullptr);
    h.step();
    Object::create("GPlayService")->addComponent<GPlayService>();
    h.step();
    // Brackets the 0.2 s delay: after one frame and 0.15 s the sign-in is not yet due, and a
    // further 0.1 s brings the total past 0.25 s.
    h.runFor(0.15f);
    EXPECT_FALSE(service().isReady());
    h.runFor(0.1f);
    EXPECT_TRUE(service().isReady());
}

TEST_F(GamesService, UnlocksAndStepsAreKeptAndLostWhileSignedOut) {
    eng::Log::Capture log;
    AchievementUtil::unlock(AchievementIDS::achievement_own_goal);
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 5);
    EXPECT_TRUE(log.hasWarning("achievement achievement_own_goal not unlocked: the games service is not signed in"));
    EXPECT_TRUE(log.hasWarning("not advanced by 5"));
    signIn();
    EXPECT_FALSE(achievement(AchievementIDS::achievement_own_goal).unlocked) << "nothing was queued";
    AchievementUtil::unlock(AchievementIDS::achievement_own_goal);
    EXPECT_TRUE(achievement(AchievementIDS::achievement_own_goal).unlocked);
    // 600 + 399 makes 999, one short of the goal. The 5 steps tried while signed out would have
    // made it 1004 and unlocked the achievement, so this also shows that they were dropped.
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 600);
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 399);
    EXPECT_EQ(achievement(AchievementIDS::achievement_1000_goals).steps, 999);
    EXPECT_FALSE(achievement(AchievementIDS::achievement_1000_goals).unlocked);
    // 999 + 3 would be 1002; the count stops at the target of 1000 and the achievement unlocks on
    // the way.
    AchievementUtil::increase(AchievementIDS::achievement_1000_goals, 3);
    EXPECT_TRUE(achievement(AchievementIDS::achievement_1000_goals).unlocked);
    EXPECT_EQ(achievement(AchievementIDS::achievement_1000_goals).steps, 1000);
    // The start page's clear button resets them.
    AchievementUtil::clearAchivements();
    EXPECT_TRUE(profile().load().achievements.empty());
}

TEST_F(GamesService, BoardsKeepTheirTenBestWithNameAndDate) {
    career();
    signIn();
    std::vector<bool> results;
    // Twelve scores for ten places, unsorted and with 30 twice. Equal scores each keep a place.
    // The 1 is pushed out when the eleventh score, 17, arrives, and the final 2 is below the
    // lowest kept score, 3, so it never gets in.
    for (int score : {5, 30, 12, 30, 1, 9, 40, 3, 22, 8, 17, 2}) {
        service().SubmitScore(GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS, score,
                              [&](bool ok) { results.push_back(ok); });
        // Lets each result arrive before the next score is sent.
        h.step(2);
    }
    // A score that misses the ten best still reports success: true means that the submission was
    // handled, not that it was ranked.
    EXPECT_EQ(results, std::vector<bool>(12, true));
    const auto boards = profile().load().boards;
    // A board gets an entry with its first score, so the boards nobody submitted to are absent
    // rather than empty.
    ASSERT_EQ(boards.size(), 1u);
    std::vector<int> kept;
    for (const auto& s : boards[0].scores) kept.push_back(s.score);
    EXPECT_EQ(kept, (std::vector<int>{40, 30, 30, 22, 17, 12, 9, 8, 5, 3}));
    EXPECT_EQ(boards[0].scores[0].name, "Ada Marsh");
    EXPECT_EQ(boards[0].scores[0].date.size(), 10u) << "yyyy-MM-dd";
}

TEST_F(GamesService, AStoreThatCannotBeWrittenFailsTheSignInWithACode) {
    // Set-up has already run, so the block is first met by the sign-in, which has to write the
    // store to succeed.
    blockStore();
    int fails = 0;
    service().OnConnectFailHandler.add([&] { ++fails; });
    service().ConnectService();
    h.step(2);
    EXPECT_FALSE(service().isReady());
    EXPECT_EQ(fails, 1);
    EXPECT_NE(service().debugLog.find("Connection failed with code: 1"), std::string::npos);
    // The cookie must stay unset after a failure, as it stands for an earlier success.
    EXPECT_FALSE(Cookie::isGPConnectedBefore());
}

TEST_F(GamesService, TheCareersAchievementRules) {
    signIn();
    auto r = career();
    // The same number is passed to setHistory below as the slot under which the seasons are
    // recorded.
    r->saveSlotID = 1;
    // Loyalty: the club of the newest two recorded seasons; local hero: of the newest four.
    struct Case {
        const char* what;
        std::vector<int> clubs;  // oldest first
        bool loyalty, localHero;
    } cases[] = {
        {"the newest four at the club", {9, 4, 4, 4, 4}, true, true},
        {"the newest two", {4, 9, 4, 4}, true, false},
        {"only the newest", {4, 4, 9, 4}, false, false},
        {"one season", {4}, false, false},
    };
    // The new contract is with club 4 in each case. For {4, 9, 4, 4} the newest two seasons are 4
    // and 4, giving loyalty, but the newest four include the 9, so no local hero. In {9, 4, 4, 4,
    // 4} the 9 is the fifth newest and no longer matters. A single season is too short for either.
    for (const Case& c : cases) {
        // An unlock stays set until it is cleared, so without this the first case would make the
        // later ones look unlocked.
        AchievementUtil::clearAchivements();
        std::vector<HistroyVO> seasons;
        for (int club : c.clubs) seasons.push_back(HistroyVO{.team = club});
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 1, seasons);
        AchievementTriggers::onContractAccepted(4, false);
        EXPECT_EQ(achievement(AchievementIDS::achievement_loyalty).unlocked, c.loyalty) << c.what;
        EXPECT_EQ(achievement(AchievementIDS::achievement_local_hero).unlocked, c.localHero) << c.what;
        EXPECT_EQ(achievement(AchievementIDS::achievement_20_seasons).steps, 0) << "only season-end contracts count";
    }
    // The second argument marks a contract signed at a season's end. The count goes from 0 to 1
    // because the loop's contracts, signed with false, added nothing.
    AchievementTriggers::onContractAccepted(4, true);
    EXPECT_EQ(achievement(AchievementIDS::achievement_20_seasons).steps, 1);

    // Cup titles: our world's cups.
    struct Cup {
        int id, zone;
        bool national;
        std::string achievement;
    } cups[] = {
        {1, 0, false, AchievementIDS::achievement_champion_cup},
        {6, 0, false, AchievementIDS::achievement_union_cup},
        {7, 0, false, AchievementIDS::achievement_lib_cup},
        {4, 0, true, AchievementIDS::achievement_world_champion},
        {5, 1, true, AchievementIDS::achievement_euro_champion},
        {8, 2, true, AchievementIDS::achievement_copa_america},
        {9, 3, true, AchievementIDS::achievement_asia_champion},
        {2, 0, false, ""},
    };
    for (const Cup& c : cups) {
        CupVO vo;
        vo.id = c.id;
        vo.zone = c.zone;
        vo.isNationalMatch = c.national;
        EXPECT_EQ(AchievementTriggers::cupTitleAchievement(vo), c.achievement) << "cup " << c.id;
    }
    CupVO shield;
    shield.id = 6;
    // The losing case has to come first: once the cup is won the achievement stays unlocked and
    // could no longer show that a defeat gives nothing.
    AchievementTriggers::onCupEndCardClosed(shield, false);
    EXPECT_FALSE(achievement(AchievementIDS::achievement_union_cup).unlocked) << "not the champion";
    AchievementTriggers::onCupEndCardClosed(shield, true);
    EXPECT_TRUE(achievement(AchievementIDS::achievement_union_cup).unlocked);

    // The first round's end; the match rewards' goals and assists.
    // The runner has moved the counter to 2 when the first round's screens close.
    struct RoundCase {
        int season, round;
        bool given;
    };
    // The one case that gives the achievement is last, because nothing is cleared between cases.
    // Before it, season 1 with round 3 has the wrong round and season 2 with round 2 the wrong
    // season, so each condition is shown to count by itself.
    for (const RoundCase& c :
         {RoundCase{1, 3, false}, RoundCase{2, 2, false}, RoundCase{2, 1, false}, RoundCase{1, 2, true}}) {
        r->season = c.season;
        r->round = c.round;
        AchievementTriggers::onRoundScreenClosed();
        EXPECT_EQ(achievement(AchievementIDS::achievement_first_contract).unlocked, c.given)
            << "season " << c.season << " round " << c.round;
    }
    // Nothing has advanced either counter since the last clear in the contract loop, so the two
    // goals read as exactly 2 and the zero assists leave 0.
    AchievementTriggers::onMatchRewardsTaken(2, 0, false);
    EXPECT_EQ(achievement(AchievementIDS::achievement_1000_goals).steps, 2);
    EXPECT_EQ(achievement(AchievementIDS::achievement_500_assists).steps, 0);
}

// ---------------------------------------------------------------- the screens

TEST_F(GamesService, TheSignInOfferGoesOnAfterASuccessAndStaysAfterAFailure) {
    int hubs = 0;
    ConnectGPlayView::openCareerHub = [&] { ++hubs; };
    blockStore();
    ConnectGPlayView* v = ConnectGPlayView::create();
    // The weak reference tells whether the view still exists. The plain pointer may be used only
    // while this one is set, so nothing touches it after the second sign-in.
    eng::Weak<ConnectGPlayView> w(v);
    h.runFor(1.0f);
    tapUI(h, v->object().find("Panel/btns/okBtn"));
    h.step(2);
    EXPECT_TRUE(w) << "the offer stays";
    ASSERT_NE(Alert::instance.get(), nullptr);
    EXPECT_EQ(hubs, 0);
    Alert::instance->onOk();
    // A plain remove is enough, as the obstacle is a single file. The second try then has to
    // create the profile's folder again by itself.
    std::filesystem::remove(eng::Paths::dataDir() + "/gamesservice");
    h.runFor(1.0f);
    tapUI(h, v->object().find("Panel/btns/okBtn"));
    h.step(2);
    EXPECT_FALSE(w);
    EXPECT_EQ(hubs, 1);
    EXPECT_TRUE(service().isReady());
    // Signed in already: the next offer goes on at its first frame.
    ConnectGPlayView::create();
    // No tap this time: the counter going from 1 to 2 comes from the new offer alone.
    h.step(2);
    EXPECT_EQ(hubs, 2);
}

class LeaderboardsCard : public GamesService {
protected:
    // Makes a fresh career the current one, replacing any earlier one, before the card is created
    // and reads its totals. Two rounds of 3 goals and 1 assist add up to the 6 goals and 2 assists
    // that the tests expect.
    SubmitScoreView* open() {
        auto r = career();
        RoundRecords m;
        m.playerGoals = 3;
        m.assist = 1;
        r->records = {m, m};
        SubmitScoreView* v = SubmitScoreView::create();
        h.runFor(1.0f);
        return v;
    }
    // Reads the number beside a button by the button's object name. Neither lookup is checked, so
    // the name has to be an existing child of Panel/btns.
    std::string shown(SubmitScoreView* v, const char* line) {
        return v->object().find(std::string("Panel/btns/") + line + "/valueTxt")->getComponent<eng::ui::Text>()->text();
    }
};

TEST_F(LeaderboardsCard, SignedOutAButtonAsksToSignInAndSubmitsNothing) {
    SubmitScoreView* v = open();
    EXPECT_EQ(shown(v, "goalsBtn"), "6");
    EXPECT_EQ(shown(v, "assistsBtn"), "2");
    tapUI(h, v->object().find("Panel/btns/goalsBtn"));
    h.step();
    EXPECT_NE(Object::findObjectOfType<ConnectGPlayAlert>(), nullptr);
    EXPECT_FALSE(v->object().find("Panel/loading")->activeSelf());
    // Elsewhere two frames are enough for a submitted score to be kept, so a submission made by
    // that tap would be in the store by now.
    h.step(3);
    EXPECT_TRUE(profile().load().boards.empty());
    EXPECT_EQ(Object::findObjectOfType<LocalGamesListView>(), nullptr);
}

TEST_F(LeaderboardsCard, SignInThenSubmitAndTheLocalBoardListsTheScore) {
    SubmitScoreView* v = open();
    tapUI(h, v->object().find("Panel/btns/goalsBtn"));
    ConnectGPlayAlert* prompt = Object::findObjectOfType<ConnectGPlayAlert>();
    ASSERT_NE(prompt, nullptr);
    h.runFor(1.0f);
    tapUI(h, prompt->object().find("Panel/btns/okBtn"));
    h.step(3);
    ASSERT_TRUE(service().isReady());
    // Signing in does not send the score of the first tap; the button has to be pressed again.
    // Boards keep equal scores side by side, so the single row found below shows that 6 was
    // submitted once.
    tapUI(h, v->object().find("Panel/btns/goalsBtn"));
    ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<LocalGamesListView>() != nullptr; }, 1));
    h.runFor(1.5f);
    auto rows = Object::findObjectOfType<LocalGamesListView>()->object().getComponentsInChildren<FBScoreRender>(false);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_NE(rows[0]->scoreData(), nullptr);
    EXPECT_EQ(rows[0]->scoreData()->score, 6);
    EXPECT_EQ(rows[0]->scoreData()->name, "Ada Marsh");
    EXPECT_TRUE(rows[0]->object().find("Panel/medal1")->activeSelf()) << "first place";
    EXPECT_FALSE(v->object().find("Panel/loading")->activeSelf());
}

TEST_F(LeaderboardsCard, TheMarketValueIsShownAndGoesToItsOwnBoard) {
    // The three escaped bytes are the euro sign in UTF-8. They stand in a literal of their own
    // because a hex escape takes in every hex digit that follows: joined to "157,080", the last
    // escape would swallow the 157.
    EXPECT_EQ(SubmitScoreView::formatValue(157080),
              "\xE2\x82\xAC"
              "157,080");
    EXPECT_EQ(SubmitScoreView::formatValue(300000000),
              "\xE2\x82\xAC"
              "300,000,000");
    EXPECT_EQ(SubmitScoreView::formatValue(999),
              "\xE2\x82\xAC"
              "999");
    signIn();
    SubmitScoreView* v = open();
    // Must come after open(), which sets the career being valued. Working the value out here
    // instead of writing a number keeps the test valid if the valuation changes.
    const int value = CareerStatistics::getMarketValue(World::loaded(), *CookieForLeague::currentLeagueData());
    EXPECT_GT(value, CareerStatistics::marketValueOfPoints(0)) << "the season's goals are worth something";
    EXPECT_EQ(shown(v, "valueBtn"), SubmitScoreView::formatValue(value));
    Object* btn = v->object().find("Panel/btns/valueBtn");
    ASSERT_TRUE(btn->activeSelf());
    tapUI(h, btn);
    ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<LocalGamesListView>() != nullptr; }, 1));
    const auto boards = profile().load().boards;
    // A single board also shows that the value was not sent to the goals or assists board as well.
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0].id, GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE);
    ASSERT_EQ(boards[0].scores.size(), 1u);
    EXPECT_EQ(boards[0].scores[0].score, value);
    EXPECT_EQ(boards[0].scores[0].name, "Ada Marsh");
}

TEST_F(LeaderboardsCard, WithoutACareerTheValueButtonIsHidden) {
    // Creates the card directly, since open() would set up a career first.
    SubmitScoreView* v = SubmitScoreView::create();
    h.runFor(1.0f);
    EXPECT_EQ(shown(v, "valueBtn"), "-");
    EXPECT_FALSE(v->object().find("Panel/btns/valueBtn")->activeSelf());
    EXPECT_FALSE(SubmitScoreView::careerTotals().marketValue);
}

TEST_F(LeaderboardsCard, AStoreThatCannotBeWrittenStillOpensTheBoard) {
    // The sign-in needs a writable store, so it has to be done before the store is blocked.
    signIn();
    SubmitScoreView* v = open();
    blockStore();
    eng::Log::Capture log;
    // Starts as true so that the false expected below can only come from the callback having run.
    bool result = true;
    service().SubmitScore(GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS, 2, [&](bool ok) { result = ok; });
    h.step(2);
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.hasWarning("keeping the score failed"));
    // This submission cannot be kept either, yet the board opens: a failed write does not hold the
    // player back.
    tapUI(h, v->object().find("Panel/btns/assistsBtn"));
    ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<LocalGamesListView>() != nullptr; }, 1));
}

TEST_F(LeaderboardsCard, ACardClosedBeforeTheResultOpensNoBoard) {
    signIn();
    SubmitScoreView* v = open();
    // Calls the handlers directly so that the close follows in the same frame, before the result
    // can arrive. The submission is not tied to the card and runs to its end, but the result then
    // has no card from which to open a board.
    v->onGoals();
    v->onClose();
    h.step(4);
    EXPECT_EQ(Object::findObjectOfType<LocalGamesListView>(), nullptr);
    EXPECT_EQ(profile().load().boards.size(), 1u) << "the score itself was kept";
}

TEST_F(LeaderboardsCard, TheAchievementsButtonOpensTheListOfAll) {
    signIn();
    AchievementUtil::increase(AchievementIDS::achievement_500_assists, 7);
    SubmitScoreView* v = open();
    tapUI(h, v->object().find("Panel/btns/achievementsBtn"));
    h.runFor(1.0f);
    LocalGamesListView* list = Object::findObjectOfType<LocalGamesListView>();
    ASSERT_NE(list, nullptr);
    auto rows = list->object().getComponentsInChildren<eng::ui::Text>(false);
    bool steps = false;
    // Collects over all texts of the list, since the row's position is not fixed here; one text
    // reading 7 of 500 is enough.
    for (auto* t : rows) steps |= t->text() == LM::getText("achievementSteps", 7, 500);
    EXPECT_TRUE(steps);
    // One achievement has a record in the store, yet all 28 get a row: the list is built from the
    // known achievements, not from the kept ones.
    EXPECT_EQ(list->object().getComponentsInChildren<LocalAchievementRender>(false).size(), 28u);
}

// The badge on the history screen's leaderboards button shows once there is something to submit
// and goes for good with the first click of that button; the start page's sign-in button goes
// once signed in.
TEST_F(GamesService, TheBadgeAndTheHiddenSignInButton) {
    auto r = career();
    auto badgeOf = [&](LeagueHistoryView* v) { return v->object().find("Panel/submitBtn/hint"); };
    LeagueHistoryView* first = LeagueHistoryView::create();
    h.step(2);
    ASSERT_NE(badgeOf(first), nullptr);
    EXPECT_FALSE(badgeOf(first)->activeSelf()) << "nothing to submit yet";
    Object::destroy(&first->object());
    // Moving on to season 2 is what gives the career something to submit. The view made before
    // this change was destroyed, so the badge is judged afresh by a new one.
    r->season = 2;
    LeagueHistoryView* v = LeagueHistoryView::create();
    h.runFor(3.0f);  // slid in and filled
    Object* badge = badgeOf(v);
    EXPECT_TRUE(badge->activeSelf());
    // Showing the badge does not use it up. The cookie is still unset here and is set by the click
    // below.
    EXPECT_FALSE(Cookie::submitScoreHint());
    tapUI(h, v->object().find("Panel/submitBtn"));
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_TRUE(Cookie::submitScoreHint());
    EXPECT_NE(Object::findObjectOfType<SubmitScoreView>(), nullptr) << "the button still opens the card";
    EXPECT_FALSE(SumbitScoreHint::shouldShow()) << "for good";

    StartPageView* page = StartPageView::create();
    h.step(2);
    Object* signInBtn = page->object().find("Panel/OtherBtns/gplayBtn");
    ASSERT_NE(signInBtn, nullptr);
    EXPECT_TRUE(signInBtn->activeSelf());
    // Signs in while the page is open, so the button has to disappear in answer to the sign-in.
    // The page created afterwards covers the other path, where the player is signed in before it
    // opens.
    signIn();
    EXPECT_FALSE(signInBtn->activeSelf());
    Object::destroy(&page->object());
    h.step();
    StartPageView* later = StartPageView::create();
    h.step(2);
    EXPECT_FALSE(later->object().find("Panel/OtherBtns/gplayBtn")->activeSelf()) << "already signed in";
}

TEST_F(GamesService, AnAchievementsCardShowsItsNameAndWhetherItIsDone) {
    AchievementIntroView* v = AchievementIntroView::create(2, true);
    h.step(2);
    auto txt = [&](const char* p) { return v->object().find(p)->getComponent<eng::ui::Text>(); };
    EXPECT_EQ(txt("Panel/nameInfo/nameTxt")->text(), LM::getText("acheveName2"));
    EXPECT_EQ(txt("Panel/done/doneTxt")->text(), LM::getText("complete"));
    EXPECT_EQ(txt("Panel/done/doneTxt")->color, v->doneColor);
}

/** The kick scene's goal banner reporting to a signed-in profile. */
class GoalBanner : public KickFixture {};

TEST_F(GoalBanner, TheThirdGoalOfAMatchIsAHatTrickNotAFirstGoal) {
    // This test uses the kick fixture, so it has to drop the plugin itself, before the scene loads
    // and again at the end.
    GPlayService::setPlugin(nullptr);
    loadWith(situation(KickType::NORMAL, CamType::FORWARD));
    ASSERT_NE(GPlayService::instance.get(), nullptr);
    GPlayService::instance->ConnectService();
    h.step(2);
    auto* m = Object::create("MatchSimulator")->addComponent<MatchSimulator>();
    m->result = std::make_shared<MatchResult>();
    // The two goals already scored in the match. The banner below reports the next one, 2 + 1 = 3,
    // which makes a hat-trick. The result has to be in place before the banner is created.
    m->result->playerGoals = 2;
    GoalOrAssistView::create(true, false, false);
    h.step(2);
    // Reads the store directly, as the lookup helper belongs to the other fixture. An achievement
    // without a record counts as locked.
    auto unlocked = [](const std::string& id) {
        for (const auto& a : static_cast<LocalGamesProfile&>(GPlayService::plugin()).load().achievements)
            if (a.id == id) return a.unlocked;
        return false;
    };
    EXPECT_TRUE(unlocked(AchievementIDS::achievement_hat_trick));
    EXPECT_FALSE(unlocked(AchievementIDS::achievement_first_goal));
    GPlayService::setPlugin(nullptr);
}

TEST(AchievementTexts, EveryAchievementAndBoardHasItsNameInEveryLanguage) {
    for (int lang = 0; lang < 6; ++lang) {
        LM::setCURRENT_LANG(lang);
        for (const std::string& id : AchievementIDS::all()) {
            const std::string n = std::to_string(AchievementIDS::number(id));
            // Having the key is not enough: a text that starts with "UD-" is refused too. Calling
            // rfind with position 0 tests for exactly that prefix.
            EXPECT_TRUE(LM::hasKey("acheveName" + n) && LM::getText("acheveName" + n).rfind("UD-", 0) != 0) << id;
            EXPECT_TRUE(LM::hasKey("acheveDesc" + n)) << id;
        }
        for (const std::string& b :
             {GPlayService::LEADERBOARD_ID_FOR_TOTAL_GOALS, GPlayService::LEADERBOARD_ID_FOR_TOTAL_ASSISTS,
              GPlayService::LEADERBOARD_ID_FOR_COIN_KICK, GPlayService::LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE})
            EXPECT_TRUE(LM::hasKey(LocalGamesListView::boardTitleKey(b))) << b;
    }
    // The language is global and the loop leaves it at 5, so it is set to 1 for whatever runs
    // next.
    LM::setCURRENT_LANG(1);
    EXPECT_EQ(AchievementIDS::all().size(), 28u);
}

}  // namespace
