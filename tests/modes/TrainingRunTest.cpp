// The daily training run: the pay-out rule and the result screen that pays it
// (count-up, one payment, practice, leaving early, continuing), the entry
// screen's count-down on the network clock and its buttons, the run's
// widgets in the kick scene, and a whole run played through real input.
#include "TrainingRunFixture.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/AttemptSession.h"
#include "services/ui/ConnectGPlayAlert.h"

namespace training_test {

// ------------------------------------------------------------------ the pay-out and the result screen

TEST_F(TrainingRun, GoalsPayTenCoinsEachThenTenForEveryTwoPastThirty) {
    // The rows sit on the edges of the rule: ten a goal up to 30, then ten for each pair of goals
    // begun past it. 31 and 32 both pay 300 + 10 = 310, 33 opens the next pair and pays 320, and
    // 50 has ten pairs, so 300 + 100 = 400. A negative count pays nothing.
    const std::pair<int, int> cases[] = {{-3, 0},   {0, 0},    {1, 10},   {29, 290}, {30, 300},
                                         {31, 310}, {32, 310}, {33, 320}, {50, 400}};
    for (auto [goals, coins] : cases) EXPECT_EQ(CalCoinKickUtil::getCoinByGoals(goals), coins) << goals;
}

// Checks the counter twice: the duration function by itself, then the label on screen against
// those same durations. More coins take longer to count, but far from in proportion: 300 coins
// take 0.6 s and 10 coins still take a third of a second.
TEST_F(TrainingRun, TheCoinCounterRunsByTheSizeOfThePay) {
    EXPECT_FLOAT_EQ(ArcadeResultView::countSeconds(300), 0.6f);
    EXPECT_NEAR(ArcadeResultView::countSeconds(10), 0.3333f, 1e-4f);
    EXPECT_FLOAT_EQ(ArcadeResultView::countSeconds(3), 0.2f);
    // On screen: the count starts 0.85 s after the screen and takes its time to land.
    struct Case {
        int goals, coins;
        float seconds;
    } cases[] = {{30, 300, 0.6f}, {1, 10, 0.3333f}};
    for (const Case& c : cases) {
        ArcadeResultView* v = result(c.goals);
        Object* label = find(&v->object(), "Panel/coin/coinTxt");
        // The label is read at three moments around the count. For 300 coins with the 0.85 s delay
        // these are about 0.80 s (not started), 1.39 s (0.06 s before the end) and 1.49 s (0.04 s
        // after it). A change to the delay or the duration has to keep all three on their side of
        // the edge.
        h.runFor(ArcadeResultView::COUNT_DELAY - 0.05f);
        EXPECT_EQ(textOf(label), "0");
        h.runFor(0.05f + c.seconds - 0.06f);
        EXPECT_NE(textOf(label), std::to_string(c.coins)) << "still counting";
        EXPECT_GT(std::stoi(textOf(label)), 0);
        h.runFor(0.1f);
        EXPECT_EQ(textOf(label), std::to_string(c.coins));
        Object::destroy(&v->object());
        h.step();
        // By now the screen has paid and the session remembers it. Without this reset the 300
        // coins of the first case would be set against the 10 of the second, and its label would
        // not reach 10.
        AttemptSession::current().paidGoalCoins = 0;
    }
}

// The payment falls between the two readings at 0.9 s and 1.1 s. 31 goals are worth 310 coins, so
// the career goes from 1000 to 1310.
TEST_F(TrainingRun, ARewardedRunPaysAndSavesOnceASecondAfterTheResult) {
    int coinEvents = 0;
    LeagueSession::instance().onCoinChange.add([&] { ++coinEvents; });
    ArcadeResultView* v = result(31);
    EXPECT_FALSE(on(find(&v->object(), "Panel/practiceHint")));
    EXPECT_TRUE(on(find(&v->object(), "Panel/coin")));
    EXPECT_FALSE(on(find(&v->object(), "Panel/coin/video"))) << "no rewarded video in this build";
    EXPECT_TRUE(on(find(&v->object(), "Panel/btns/uploadBtn")));
    EXPECT_EQ(textOf(find(&v->object(), "Panel/top/scoreTxt")), "31");
    h.runFor(0.9f);
    EXPECT_EQ(career->coin, 1000) << "not yet";
    h.runFor(0.2f);
    EXPECT_EQ(career->coin, 1310);
    // The career record in memory is checked above; this reads the slot file, after savedCoins()
    // has stepped frames until the background save is done.
    EXPECT_EQ(savedCoins(), 1310);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(career->bestTrainGoals, 31);
    // Runs well past the payment, so that a timer firing again or a second payment by a later
    // frame would show in the balance.
    h.runFor(2);
    EXPECT_EQ(career->coin, 1310) << "paid once";
    // Leaving: the coins toast shows (and outlives the scene change).
    eng::Log::Capture log;
    v->onMenu();
    h.step(3);
    GameHint* hint = Object::findObjectOfType<GameHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->desc, LM::getText("coinsadd_", 310));
    // The entry screen opens because result() set the mode to training, which the league scene
    // looks at when it loads.
    EXPECT_TRUE(backOnTheEntryScreen());
}

// As a rewarded run, 40 goals would pay 300 + 50 = 350 coins, so an unchanged 1000 shows that the
// practice flag stops the payment. The best run is kept apart from the pay and moves from 14 to
// 40.
TEST_F(TrainingRun, APracticeRunPaysNothingButCanSetTheBest) {
    ArcadeResultView* v = result(40, true);
    EXPECT_TRUE(on(find(&v->object(), "Panel/practiceHint")));
    EXPECT_FALSE(on(find(&v->object(), "Panel/coin")));
    h.runFor(2);
    EXPECT_EQ(career->coin, 1000);
    EXPECT_EQ(career->bestTrainGoals, 40);
    v->onMenu();
    h.step(3);
    EXPECT_EQ(Object::findObjectOfType<GameHint>(), nullptr) << "no coins, no toast";
    EXPECT_EQ(career->coin, 1000);
    EXPECT_TRUE(backOnTheEntryScreen());
}

TEST_F(TrainingRun, WithoutACareerARunIsAPracticeRunAndItsScreensSaySo) {
    CookieForLeague::clearCurrentLeagueData();  // a run started from the start page
    // The practice flag is false here, and result(12) sets it to false again below. The missing
    // career alone must make this a practice run.
    EXPECT_TRUE(LeagueSession::isPracticeTraining(CookieForLeague::currentLeagueData().get()));
    // The result: no coins counted up or paid, and the hint tells why.
    ArcadeResultView* v = result(12);
    Object* hint = find(&v->object(), "Panel/practiceHint");
    ASSERT_TRUE(on(hint));
    EXPECT_EQ(hint->getComponent<eng::ui::Text>()->text(), LM::getText("practiceNoCareer"));
    EXPECT_FALSE(on(find(&v->object(), "Panel/coin")));
    // The capture has to be open before the wait and before onMenu(), since the check for coin
    // warnings below covers both the timed payment and the one made on leaving.
    eng::Log::Capture log;
    h.runFor(2);
    // The coin row is hidden, so the label is read directly. Two seconds are longer than the delay
    // and the count together, and a counter running unseen would have left 120 here.
    EXPECT_EQ(find(&v->object(), "Panel/coin/coinTxt")->getComponent<eng::ui::Text>()->text(), "0");
    v->onMenu();
    h.step(3);
    EXPECT_EQ(Object::findObjectOfType<GameHint>(), nullptr) << "no coins, no toast";
    EXPECT_FALSE(log.hasWarning("coin")) << "nothing was owed";

    // Leaving goes back where the run came from: the start page (no career, no training card).
    ASSERT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "StartScene"; }, 3));

    // The entry screen, should it open without a career: no count-down to a rewarded run and no second
    // button, a line that says why, and play starts a run at once; its close goes back to the start page.
    h.engine().scenes().loadScene("LeagueScene");
    h.step(2);
    CoinKickView::create();
    h.runFor(1);
    CoinKickView* entry = Object::findObjectOfType<CoinKickView>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(on(find(&entry->object(), "Panel/noCareerHint")));
    EXPECT_EQ(find(&entry->object(), "Panel/noCareerHint")->getComponent<eng::ui::Text>()->text(),
              LM::getText("practiceNoCareer"));
    EXPECT_FALSE(on(find(&entry->object(), "Panel/timeTxt")));
    EXPECT_FALSE(on(find(&entry->object(), "bottom/practiceBtn")));
    EXPECT_TRUE(entry->playBtn->interactable);
    entry->close();
    // The scene changes after the screen has slid out, so the limit is the slide's length plus a
    // second for the load.
    ASSERT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "StartScene"; },
                           CoinKickView::HIDE_SECONDS + 1));
}

// Zero goals in a rewarded run: the practice flag is off, so it is the count itself that leaves
// nothing to pay, upload or announce. It also shows that a result below the best of 14 does not
// overwrite it.
TEST_F(TrainingRun, NoGoalsNoCoinsNoUploadNoToast) {
    ArcadeResultView* v = result(0);
    EXPECT_FALSE(on(find(&v->object(), "Panel/btns/uploadBtn")));
    h.runFor(1.5f);
    EXPECT_EQ(career->coin, 1000);
    EXPECT_EQ(career->bestTrainGoals, 14) << "the best stays";
    v->hide();
    h.step(2);
    EXPECT_EQ(Object::findObjectOfType<GameHint>(), nullptr);
}

// At 0.3 s the timed payment is still to come, so onMenu() has to pay the 120 coins itself. The
// later wait runs past the moment when the timer would have paid, to show that the two ways do not
// both pay.
TEST_F(TrainingRun, LeavingInTheFirstSecondPaysAtOnceAndOnlyOnce) {
    ArcadeResultView* v = result(12);
    h.runFor(0.3f);
    v->onMenu();
    EXPECT_EQ(career->coin, 1120) << "paid as the player leaves";
    EXPECT_TRUE(backOnTheEntryScreen());
    h.runFor(2);
    EXPECT_EQ(career->coin, 1120);
    EXPECT_EQ(savedCoins(), 1120);
}

// Follows paidGoalCoins through a run that ends twice. The result screen pays the worth of all the
// run's goals less what the session says is already paid, so the goal count can carry on across a
// continue without paying the first goals again.
TEST_F(TrainingRun, AContinuedRunIsPaidOnlyWhatItHasNotBeenPaid) {
    ArcadeResultView* v = result(12);
    h.runFor(1.1f);
    ASSERT_EQ(career->coin, 1120);
    AttemptSession::current().mode = GameMode::ACADEMY;
    AttemptSession::current().canUseForceLevel = false;
    AttemptSession::current().level = 13;
    // Starting from no lives makes the 3 expected below a real refill. Level and goals are given
    // values a new run would not have, so that a continue which restarted the run would be
    // noticed.
    AttemptSession::current().life = 0;
    v->onContinue();
    h.step(3);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
    EXPECT_EQ(AttemptSession::current().life, 3);
    EXPECT_EQ(AttemptSession::current().level, 13);
    EXPECT_EQ(AttemptSession::current().goalNum, 12);
    // Three more goals and the run ends again: 150 for 15 goals, 120 of them paid already.
    ArcadeResultView* again = result(15);
    // 15 goals are worth 150 and 120 are paid, which leaves 30: the balance goes from 1120 to
    // 1150, and _coins holds this remainder, not the full worth.
    h.runFor(1.1f);
    EXPECT_EQ(career->coin, 1150);
    EXPECT_EQ(again->_coins, 30);
    // A new run starts its pay-out afresh.
    again->hide();
    LeagueSession::instance().isPracticeForCoinKick = false;
    StartAcademyCommand::excute();
    // If the 150 coins of the old run stayed on record, the 5 goals below would be worth less than
    // what counts as paid. With the record at zero they bring their full 50, from 1150 to 1200.
    EXPECT_EQ(AttemptSession::current().paidGoalCoins, 0);
    h.runFor(0.5f);
    result(5);
    h.runFor(1.1f);
    EXPECT_EQ(career->coin, 1200);
}

TEST_F(TrainingRun, TheVideoAndTheGamesServiceSayWhatTheyCannotDo) {
    testscenes::loadServicesScene(h);
    ArcadeResultView* v = result(8);
    v->onAd();
    h.step(2);
    Alert* a = Alert::instance.get();
    ASSERT_NE(a, nullptr);
    // The alert's text is searched for the message instead of compared whole, so other words
    // around it do not matter.
    EXPECT_NE(textOf(&a->object()).find(LM::getText("noAdsForNow")), std::string::npos);
    a->onOk();
    h.runFor(1.5f);
    EXPECT_EQ(career->coin, 1080) << "only the goals are paid";
    // Not signed in: the sign-in prompt; cancelled, nothing is submitted.
    v->uploadScore();
    h.step(2);
    ConnectGPlayAlert* prompt = Object::findObjectOfType<ConnectGPlayAlert>();
    ASSERT_NE(prompt, nullptr);
    prompt->onCancel();
    h.runFor(1);
    // Signed in to the local profile: the score is kept on the training board and the button goes.
    GPlayService* gp = GPlayService::instance.get();
    ASSERT_NE(gp, nullptr);
    gp->ConnectService();
    h.runFor(0.5f);
    // uploadScore() takes one of two paths by this state: the sign-in prompt when it is false, the
    // submission when it is true. It must hold before the second call for the test to reach the
    // submission.
    ASSERT_TRUE(gp->isReady());
    v->uploadScore();
    h.runFor(0.5f);
    GameHint* hint = Object::findObjectOfType<GameHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->desc, LM::getText("scoreUploadSucess"));
    // The button object is still there after the upload; it can no longer be pressed, which keeps
    // the same score from being sent twice by a tap.
    EXPECT_FALSE(find(&v->object(), "Panel/btns/uploadBtn")->getComponent<eng::ui::Button>()->interactable);
}

// ------------------------------------------------------------------ the entry screen

TEST_F(TrainingRun, PlayOpensAtExactlyADayOfNetworkTime) {
    // Each line reads the network clock twice, once here and once inside leftSeconds(). Comparing
    // with <= 0 instead of == 0 allows for the moment between the two readings, and the full
    // second of margin keeps the first case clear of it.
    EXPECT_FALSE(CoinKickView::leftSeconds(GMTTimer::nowServerSeconds() - DAY + 1) <= 0);
    EXPECT_TRUE(CoinKickView::leftSeconds(GMTTimer::nowServerSeconds() - DAY) <= 0);
    // An hour and half a second left (the count-down shows whole seconds, rounded up).
    career->lastTrainTime = GMTTimer::nowServerSeconds() - DAY + 3600.5;
    testscenes::loadServicesScene(h);
    CoinKickView* v = CoinKickView::create();
    h.runFor(1.2f);
    eng::ui::Button* play = v->playBtn.get();
    EXPECT_FALSE(play->interactable);
    // 3600.5 s round up to 3601, which is one hour and one second. This holds while less than half
    // a second of network time has gone by, although the frames above simulate 1.2 s.
    EXPECT_EQ(v->timeTxt->text(), "01:00:01");
    EXPECT_FALSE(CoinKickView::isReady());
    // Called directly, past the disabled button, so that play() itself has to refuse.
    v->play();
    h.runFor(1.5f);
    EXPECT_EQ(h.engine().scenes().activeSceneName(), testscenes::SERVICES_SCENE)
        << "nothing starts before the day is over";
    // The day runs out while the screen is open: within a second it turns ready.
    career->lastTrainTime -= 3601;
    // 3600.5 s were left and the start moved back by 3601 s, so the run is about half a second
    // overdue. The wait is just over a second, to take in one refresh of the count-down.
    h.runFor(1.05f);
    EXPECT_TRUE(play->interactable);
    EXPECT_EQ(v->timeTxt->text(), LM::getText("ready"));
    EXPECT_EQ(v->timeTxt->color, eng::ui::Palette::primary);
}

TEST_F(TrainingRun, TheEntryScreenStartsARewardedOrAPracticeRun) {
    struct Case {
        bool practice;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.practice ? "practice" : "rewarded");
        // The rewarded case moves this time to the present, which would lock the play button for
        // whatever follows; each case therefore starts two days after the last run.
        career->lastTrainTime = NOW - 2 * DAY;
        AttemptSession::current().mode = GameMode::ACADEMY;
        h.loadScene("LeagueScene");
        h.runFor(1);
        CoinKickView* v = Object::findObjectOfType<CoinKickView>();
        ASSERT_NE(v, nullptr) << "the league scene opens the entry screen while the mode is training";
        EXPECT_EQ(v->bestTxt->text(), "BEST:14");
        if (c.practice) {
            v->practice();
            h.runFor(0.6f);
            // practice() asks first, and the run starts when the alert is confirmed. The rewarded
            // path has no such question.
            ASSERT_NE(Alert::instance.get(), nullptr);
            Alert::instance->onOk();
        } else {
            v->play();
        }
        h.runFor(CoinKickView::HIDE_SECONDS + 0.5f);
        EXPECT_EQ(h.engine().scenes().activeSceneName(), "KickScene");
        EXPECT_EQ(AttemptSession::current().mode, GameMode::ACADEMY);
        EXPECT_EQ(AttemptSession::current().level, 1);
        EXPECT_EQ(LeagueSession::instance().isPracticeForCoinKick, c.practice);
        if (c.practice) {
            EXPECT_DOUBLE_EQ(career->lastTrainTime, NOW - 2 * DAY) << "a practice run leaves the day running";
        } else {
            EXPECT_NEAR(career->lastTrainTime, GMTTimer::nowServerSeconds(), 5) << "the day starts with the run";
            // The start time is written in the background, so the slot file is read after the save
            // has finished. Saving at the start matters: a day kept in memory alone would be lost
            // on quitting and the reward could be played for again.
            settle();
            auto saved = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
            ASSERT_TRUE(saved);
            EXPECT_NEAR(saved->lastTrainTime, career->lastTrainTime, 1e-3);
        }
    }
    // Without a best run the best label's row is hidden. The scene's router opens the screen on the
    // scene's first frame.
    career->bestTrainGoals = 0;
    // The mode is still training from the last case, which is what makes the league scene open the
    // entry screen again.
    h.loadScene("LeagueScene");
    h.step(2);
    CoinKickView* v = Object::findObjectOfType<CoinKickView>();
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(on(find(&v->object(), "Panel/best")));
}

TEST_F(TrainingRun, TheLeaderboardButtonAsksToSignInOnceAndThanksOnSignIn) {
    testscenes::loadServicesScene(h);
    CoinKickView* v = CoinKickView::create();
    h.step(2);
    GPlayService* gp = GPlayService::instance.get();
    ASSERT_NE(gp, nullptr);
    v->leaderboard();
    v->leaderboard();
    h.step(2);
    EXPECT_NE(Object::findObjectOfType<ConnectGPlayAlert>(), nullptr);
    // Two presses while signed out must leave one handler. With two, a single sign-in would run
    // the success step twice. The handler is also taken off once it has run, as the count of 0
    // below shows.
    EXPECT_EQ(gp->OnConnectSuccessHandler.count(), 1) << "held once";
    gp->ConnectService();
    h.runFor(0.5f);
    ASSERT_TRUE(gp->isReady());
    GameHint* hint = Object::findObjectOfType<GameHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->desc, LM::getText("connectGPSuccess"));
    EXPECT_EQ(gp->OnConnectSuccessHandler.count(), 0);
    // Closing the screen: it goes after its slide-out.
    eng::Weak<CoinKickView> w(v);
    v->close();
    h.runFor(CoinKickView::HIDE_SECONDS + 0.2f);
    // The weak reference turns false when the view is destroyed, so it can be tested here, where
    // the plain pointer v may no longer be used.
    EXPECT_FALSE(w);
}

// ------------------------------------------------------------------ the run in the kick scene

TEST_F(TrainingRun, TheRunsWidgetsShowGoalsLivesAndThePracticeMark) {
    struct Case {
        GameMode mode;
        bool practice;
    } cases[] = {{GameMode::ACADEMY, false}, {GameMode::ACADEMY, true}, {GameMode::CHALLANGE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << (c.practice ? " practice" : ""));
        AttemptSession::current().mode = c.mode;
        AttemptSession::current().canUseForceLevel = false;
        AttemptSession::current().level = 1;
        AttemptSession::current().goalNum = 4;
        AttemptSession::current().resetLife();
        LeagueSession::instance().isPracticeForCoinKick = c.practice;
        h.loadScene("KickScene");
        h.step(3);
        Object* goals = Object::findByName("ArcadeTxt");
        Object* lives = Object::findByName("ArcadeLifePanel");
        Object* practice = Object::findByName("ArcadePracticeTxt");
        const bool training = c.mode == GameMode::ACADEMY;
        EXPECT_EQ(on(goals), training);
        EXPECT_EQ(on(lives), training);
        EXPECT_EQ(on(practice), training && c.practice);
        // on() accepts null, but the lines below call find() on the widgets directly, so the mode
        // without them has to stop here.
        if (!training) continue;
        EXPECT_EQ(textOf(goals->find("txt")), "4");
        EXPECT_EQ(textOf(lives->find("txt")), "x3");
        AttemptSession::current().goalNum = 5;
        h.step(2);
        EXPECT_EQ(textOf(goals->find("txt")), "5");
        EXPECT_GT(goals->find("txt")->transform().localScale().x, 1.0f) << "the count punches up";
        h.runFor(0.5f);
        EXPECT_FLOAT_EQ(goals->find("txt")->transform().localScale().x, 1.0f);
        GameSession::instance->setLife(2);
        EXPECT_EQ(textOf(lives->find("txt")), "x2");
        EXPECT_FALSE(on(lives->find("lifeAddEffect")));
        GameSession::instance->setLife(3);
        EXPECT_FALSE(on(lives->find("lifeAddEffect"))) << "back to where it started: no gain";
        // The gain effect compares with the lives the scene started with, not with the last value.
        // Above, 3 to 2 and back to 3 is no gain; here the scene starts with 2, so 3 is one. The
        // life must be set before the scene loads.
        AttemptSession::current().life = 2;
        h.loadScene("KickScene");
        h.step(3);
        GameSession::instance->setLife(3);
        // The panel is looked up anew because loading the scene replaced the objects, and lives
        // still points into the old one.
        EXPECT_TRUE(on(Object::findByName("ArcadeLifePanel")->find("lifeAddEffect"))) << "lives bought back";
    }
}

// Plays the loop from entry screen to entry screen through taps and kicks, so it depends on the
// scenes, the physics and the timers working together. The waits are upper limits: runUntil goes
// on as soon as its condition holds.
TEST_F(TrainingRun, AWholeRunPlayedThroughRealInput) {
    AttemptDriver d(h);
    AttemptSession::current().mode = GameMode::ACADEMY;
    h.loadScene("LeagueScene");
    h.runFor(1.2f);
    ASSERT_NE(Object::findObjectOfType<CoinKickView>(), nullptr);
    d.tapUI(Object::findByName("playBtn"));
    ASSERT_TRUE(h.runUntil(
        [&] { return h.engine().scenes().activeSceneName() == "KickScene" && AttemptDriver::session(); }, 3));
    EXPECT_NEAR(career->lastTrainTime, GMTTimer::nowServerSeconds(), 5);
    // Level 1: a free kick with nobody in the way, driven low into the middle of the goal.
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(GameConfig::doorPos), 4.0f, {0, -0.15f}));
    ASSERT_TRUE(h.runUntil([] { return AttemptSession::current().level == 2; }, 12))
        << "the goal moves the run to level 2";
    // Kept in a variable because the goal may count for more than one. The later checks of the
    // final count and the pay are made against this value.
    const int goals = AttemptSession::current().goalNum;
    EXPECT_GE(goals, 1);
    // Three attempts struck far wide: three lives gone.
    for (int lost = 1; lost <= 3; ++lost) {
        ASSERT_TRUE(h.runUntil([] { return AttemptDriver::canAim(); }, 8)) << lost;
        // Aimed relative to where the ball lies now, since its spot can differ between attempts.
        const eng::Vec3 wide = KickSceneObjects::ball()->transform().position() + eng::Vec3(-30, 0, -5);
        ASSERT_TRUE(d.kick(AttemptDriver::aimAt(wide), 6.0f)) << lost;
        // After the first and second miss a new attempt follows, with 2 and then 1 life left. The
        // third miss ends the run, so there is no next attempt to wait for and the result screen
        // is awaited after the loop.
        if (lost < 3) {
            ASSERT_TRUE(h.runUntil(
                [lost] {
                    return AttemptSession::current().life == 3 - lost && AttemptDriver::session() &&
                           !AttemptDriver::session()->isEnd;
                },
                12))
                << lost;
        }
    }
    ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<ArcadeResultView>() != nullptr; }, 12))
        << "no retry offer in this build: the result";
    EXPECT_EQ(AttemptSession::current().goalNum, goals);
    h.runFor(1.5f);
    const int paid = CalCoinKickUtil::getCoinByGoals(goals);
    EXPECT_EQ(career->coin, 1000 + paid);
    EXPECT_EQ(savedCoins(), 1000 + paid);
    d.tapUI(Object::findByName("menuBtn"));
    ASSERT_TRUE(h.runUntil([&] { return Object::findObjectOfType<CoinKickView>() != nullptr; }, 3))
        << "back on the entry screen";
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "LeagueScene");
    h.runFor(1.2f);
    EXPECT_FALSE(Object::findObjectOfType<CoinKickView>()->playBtn->interactable) << "the day has started";
}

}  // namespace training_test
