// Whole attempts played headless through the real inputs: the tutorial page
// from the start page's New, a page-2 level, a page lost with no life left, a
// team-mate who receives and lets the user score with the second kick, and a
// pause that freezes the game.
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include "AttemptDriver.h"
#include "KickFixture.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/ShootAI.h"
#include "core/Cookie.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/NextLevelView.h"
#include "kickscene/scene/PauseView.h"
#include "kickscene/scene/StartChallengeCommand.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "services/ui/RewindView.h"

#include <filesystem>
#include <map>

using namespace eng;

namespace {

/** A kick scene with its set-up done is running. */
bool h_activeKick() {
    return InitScene::instance && GameSession::instance && AttemptDriver::cam();
}

/** One way to kick: aim at the goal line this far beside the centre, pull this far, tap here. */
struct Plan {
    float side, pull;
    Vec2 contact;
};

class ChallengeFlowTest : public KickFixture {
protected:
    AttemptDriver d{h};
    void SetUp() override { KickFixture::SetUp(); }
    void TearDown() override {
        Time::setTimeScale(1);
        KickFixture::TearDown();
    }
    /** A tap on the middle of a UI element. */
    void tapUI(Object* o) {
        ASSERT_NE(o, nullptr);
        Vec2 c[4];
        ui::RectTransform::of(o)->worldCorners(c);
        h.tap((c[0] + c[2]) * 0.5f);
    }
    /** Plays the current level with the plans in turn until it is won (the level or the view changes);
     *  returns the attempts it took, 0 when none won within the tries. */
    int winLevel(const std::vector<Plan>& plans, int tries = 6) {
        const int level = AttemptSession::current().level;
        for (int i = 0; i < tries; ++i) {
            const Plan& p = plans[static_cast<size_t>(i) % plans.size()];
            // A weak handle: the next attempt's session may reuse the old one's memory.
            eng::Weak<GameSession> before = GameSession::instance;
            if (!d.kick(AttemptDriver::aimAt(GameConfig::doorPos + Vec3(p.side, 0, 0)), p.pull, p.contact)) return 0;
            if (!h.runUntil(
                    [&before] {
                        return !before || Object::findObjectOfType<NextLevelView>() ||
                               Object::findObjectOfType<TutoFinishedView>();
                    },
                    12))
                return 0;
            h.step(2);
            if (AttemptSession::current().level != level || Object::findObjectOfType<NextLevelView>() ||
                Object::findObjectOfType<TutoFinishedView>())
                return i + 1;
        }
        return 0;
    }
    static std::vector<Plan> cornerShots() {
        // Driven low, just inside a post: what beats the keeper.
        return {{-3.5f, 6, {0, 0}}, {3.5f, 7, {0, 0.1f}}, {2.9f, 7, {0, -0.1f}}, {-3.4f, 7, {0, -0.1f}}};
    }
    /** Every file of the data folder with its size and time of writing. */
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> dataFiles() {
        std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(h.dataDir()))
            if (e.is_regular_file()) out[e.path().string()] = {e.file_size(), e.last_write_time()};
        return out;
    }
};

TEST_F(ChallengeFlowTest, TutorialPageFromTheStartPage) {
    h.loadScene("StartScene");
    h.runFor(2.6f);
    ASSERT_TRUE(StartPageView::instance);
    tapUI(StartPageView::instance->object().find("Panel/btns/newBtn"));
    ASSERT_TRUE(h.runUntil([] { return h_activeKick(); }, 3));
    for (int level = 1; level <= 4; ++level) {
        ASSERT_EQ(AttemptSession::current().level, level);
        EXPECT_EQ(AttemptSession::current().challengeResult.size(), static_cast<size_t>(level - 1));
        EXPECT_GT(winLevel(cornerShots()), 0) << "level " << level;
        // Tutorial misses give the life back: the page goes on with three.
        EXPECT_EQ(AttemptSession::current().life, 3);
    }
    EXPECT_EQ(AttemptSession::current().level, 5);
    EXPECT_EQ(AttemptSession::current().challengeResult, std::vector<bool>(4, true));
    // The fifth lesson is the dribble duel: the lesson pop-up opens at the first defender; each duel is
    // won by letting go inside the slider's zone, the run reaches its last node and the tutorial is
    // finished; its OK goes on to the career's creation with no career in memory.
    EXPECT_TRUE(d.playDuel()) << "no duel";
    int duels = 1;
    while (d.playDuel(0, 6)) ++duels;
    EXPECT_EQ(duels, 2);  // the lesson's two defenders
    ASSERT_TRUE(h.runUntil([] { return Object::findObjectOfType<TutoFinishedView>() != nullptr; }, 12));
    TutoFinishedView* done = Object::findObjectOfType<TutoFinishedView>();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(Cookie::getPageStar(1), 3);
    EXPECT_TRUE(Cookie::unlocked(2));
    h.runFor(1.2f);
    tapUI(done->object().find("Panel/btns/okBtn"));
    EXPECT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 2));
    EXPECT_FALSE(CookieForLeague::currentLeagueData());
}

TEST_F(ChallengeFlowTest, PageTwoLevelWonThenThePageLostWithNoLifeLeft) {
    AttemptSession::current().canUseForceLevel = false;
    StartChallengeCommand::excute(2);
    ASSERT_TRUE(h.runUntil([] { return h_activeKick() && AttemptSession::current().level == 6; }, 3));
    EXPECT_GT(winLevel(cornerShots(), 3), 0);
    ASSERT_EQ(AttemptSession::current().level, 7);
    EXPECT_EQ(AttemptSession::current().challengeResult, std::vector<bool>({true}));
    // Kicks backwards, each a life (the page's lives carry over its levels), until the page result
    // opens as a failure.
    for (int lives = AttemptSession::current().life; lives > 0; --lives) {
        eng::Weak<GameSession> before = GameSession::instance;
        ASSERT_TRUE(d.kick({0.2f, 0, -1}, 3)) << lives;
        ASSERT_TRUE(h.runUntil([&before] { return !before || Object::findObjectOfType<NextLevelView>(); }, 8)) << lives;
        h.step(2);
        EXPECT_EQ(AttemptSession::current().life, lives - 1);
    }
    NextLevelView* v = Object::findObjectOfType<NextLevelView>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->failed());
    EXPECT_EQ(AttemptSession::current().level, 7);
    EXPECT_FALSE(v->object().find("Panel/btns/nextBtn")->activeSelf());
    EXPECT_FALSE(v->object().find("Panel/stars")->activeSelf());
    // Retry starts the page again from its first level with three lives.
    h.runFor(1.2f);  // the pop-up takes touches once it has zoomed in
    tapUI(v->object().find("Panel/btns/replayBtn"));
    ASSERT_TRUE(h.runUntil([] { return AttemptSession::current().level == 6 && h_activeKick(); }, 3));
    EXPECT_EQ(AttemptSession::current().life, 3);
    EXPECT_TRUE(AttemptSession::current().challengeResult.empty());
}

TEST_F(ChallengeFlowTest, AChallengeAfterATrainingRunCountsEverythingAfresh) {
    // A training run that scored, hit bull's-eyes, showed the curve hint and bought two retries.
    AttemptSession run = AttemptSession::training(AttemptSession::current(), true);
    run.goalNum = 7;
    run.hitBullEyeNum = 2;
    run.shownBullEye = run.haveBullEye = true;
    run.showBezier = true;
    run.retryTime = 2;
    run.paidGoalCoins = 40;
    AttemptSession::launch(run);
    StartChallengeCommand::excute(2);
    ASSERT_TRUE(h.runUntil([] { return h_activeKick() && AttemptSession::current().level == 6; }, 3));
    const AttemptSession& page = AttemptSession::current();
    EXPECT_EQ(page.mode, GameMode::CHALLANGE);
    EXPECT_EQ(page.goalNum, 0) << "the keeper reads the goals of this session only";
    EXPECT_EQ(page.hitBullEyeNum, 0);
    EXPECT_FALSE(page.shownBullEye);
    EXPECT_FALSE(page.haveBullEye);
    EXPECT_FALSE(page.showBezier);
    EXPECT_EQ(page.retryTime, 0);
    EXPECT_EQ(RewindView::needUseNum(), 1) << "the page's first rewind costs the first price";
    EXPECT_FALSE(page.trainingFromStartPage);
    EXPECT_EQ(page.paidGoalCoins, 0);
}

TEST_F(ChallengeFlowTest, TeamMateReceivesAndTheUserScoresWithTheSecondKick) {
    auto s = situation(KickType::NORMAL, CamType::FORWARD, {0, 0, 0.5f});
    s->haveKeeper = false;
    s->friends = {{0.35f, 0, 0.25f}};
    withPeople = true;
    withOutcome = true;
    loadWith(s);
    ASSERT_EQ(session().teamMates.size(), 2u);
    Object* mate = session().teamMates[1].get();
    // A soft pass along the ground to the team-mate.
    Vec3 at = mate->transform().position();
    const float dis = Vec3::distance(ai::flat(at), ai::flat(ballObj().transform().position()));
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(at), std::min(6.0f, dis * 0.3f), {0, 0.2f}));
    ASSERT_TRUE(h.runUntil([&] { return session().HoldingBallTeamMate() == mate && AttemptDriver::canAim(); }, 6))
        << AttemptDriver::states(*mate);
    EXPECT_EQ(session().passNum, 1);
    EXPECT_FALSE(session().isEnd);
    // The second kick, from the team-mate's feet, into the empty goal.
    ASSERT_TRUE(d.kick(AttemptDriver::aimAt(GameConfig::doorPos), 5, {0, -0.1f}));
    EXPECT_TRUE(h.runUntil([&] { return session().isEnd; }, 6));
    EXPECT_TRUE(session().isWin());
    EXPECT_EQ(session().playerControlTime, 2);
}

TEST_F(ChallengeFlowTest, PauseFreezesTheGameAndTheOutcome) {
    AttemptSession::launch(AttemptSession::challenge(AttemptSession::current(), 7));
    h.loadScene("KickScene");
    h.step(2);
    ASSERT_TRUE(d.kick({0.3f, 0, -1}, 3));
    ASSERT_TRUE(h.runUntil([] { return AttemptDriver::session()->shooted; }, 3));
    h.runFor(0.1f);
    Object* btn = Object::findByName("PauseBtn");
    ASSERT_TRUE(btn && btn->activeInHierarchy());
    tapUI(btn);
    EXPECT_EQ(Time::timeScale(), 0);
    PauseView* view = Object::findObjectOfType<PauseView>();
    ASSERT_NE(view, nullptr);
    const float gameTime = Time::time(), passed = CheckIsGameOver::instance->passedTime;
    const Vec3 ball = ballObj().transform().position();
    h.runFor(4);
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_EQ(CheckIsGameOver::instance->passedTime, passed);
    EXPECT_FALSE(session().isEnd);
    EXPECT_LT(Vec3::distance(ball, ballObj().transform().position()), 1e-4f);
    // Only the challenge page offers the skip; resume goes on where it stood.
    EXPECT_TRUE(view->object().find("Panel/btns/skipBtn")->activeSelf());
    EXPECT_FALSE(view->object().find("Panel/btns/replayBtn")->activeSelf());
    h.runFor(1.2f);  // the pop-up takes touches once it has zoomed in (on real time)
    tapUI(view->object().find("Panel/btns/resumeBtn"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(h.runUntil([this] { return session().isEnd; }, 5));
    h.step();
    EXPECT_FALSE(btn->activeSelf());
}

TEST_F(ChallengeFlowTest, LeavingTheTutorialDropsOnlyTheCareerInMemory) {
    // A saved career and the same career in memory.
    auto record = std::make_shared<LeagueStatusVO>();
    record->myPlayerName = "Keeper of the slot";
    ASSERT_TRUE(CookieForLeague::createLeagueData(*record, CookieForLeague::getNameBySlotIndex(0)));
    h.step();
    // The career files stay as they are; the preferences only learn that the tutorial is behind.
    auto careerFiles = [this] {
        auto all = dataFiles();
        all.erase(eng::Prefs::filePath());
        return all;
    };
    const auto files = careerFiles();
    ASSERT_FALSE(files.empty());
    for (int way = 0; way < 2; ++way) {
        CookieForLeague::setCurrentLeagueData(record);
        AttemptSession::current().mode = GameMode::CHALLANGE;
        AttemptSession::current().level = 7;
        h.loadScene("KickScene");
        h.step(3);
        d.closeTutorial();  // a first run's picture tutorial
        if (way == 0) {
            tapUI(Object::findByName("PauseBtn"));
            h.runFor(1.2f);
            PauseView* pause = Object::findObjectOfType<PauseView>();
            ASSERT_NE(pause, nullptr);
            tapUI(pause->object().find("Panel/btns/skipBtn"));
        } else {
            TutoFinishedView* v = TutoFinishedView::create();
            h.runFor(1.2f);
            tapUI(v->object().find("Panel/btns/okBtn"));
        }
        ASSERT_TRUE(h.runUntil([this] { return h.engine().scenes().activeSceneName() == "LeagueScene"; }, 2)) << way;
        EXPECT_FALSE(CookieForLeague::currentLeagueData()) << way;
        EXPECT_EQ(Time::timeScale(), 1);
        h.step(3);
        EXPECT_EQ(careerFiles(), files) << way;
        EXPECT_TRUE(Cookie::tutoFinished()) << way;
        eng::Prefs::deleteKey("tutoFinished");
    }
}

}  // namespace
