#pragma once
// The training run's test fixture: an engine, the game registered, a career in the first slot on the network
// clock, and helpers for the result screen and the save.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "TestScenes.h"
#include "app/Game.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/Alert.h"
#include "core/ui/GameHint.h"
#include "kickscene/AttemptDriver.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ReduceBallVelWhenCollide.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "modes/AcademyLevelManager.h"
#include "modes/CalCoinKickUtil.h"
#include "modes/ui/ArcadeLifePanel.h"
#include "modes/ui/ArcadeResultView.h"
#include "modes/ui/CoinKickView.h"
#include "services/GMTTimer.h"
#include "services/ui/GPlayService.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace training_test {

using eng::Object;

constexpr double NOW = 1.8e9;
constexpr double DAY = 86400;

inline std::string textOf(Object* o) {
    auto* t = o ? o->getComponentInChildren<eng::ui::Text>(true) : nullptr;
    return t ? t->text() : "<none>";
}

struct TrainingRun : ::testing::Test {
    eng::test::Harness h;
    std::shared_ptr<LeagueStatusVO> career;

    void SetUp() override {
        game::registerGame();
        GPlayService::setPlugin(nullptr);  // a fresh local games profile, signed out
        AttemptSession::launch(AttemptSession{});
        career = std::make_shared<LeagueStatusVO>();
        career->coin = 1000;
        career->bestTrainGoals = 14;
        career->lastTrainTime = NOW - 2 * DAY;
        CookieForLeague::setCurrentLeagueData(career);
        CookieForLeague::current_league_name = CookieForLeague::getNameBySlotIndex(0);
        GMTTimer::setNetworkTime(NOW);
        LeagueSession::instance().isPracticeForCoinKick = false;
    }
    void TearDown() override {
        settle();
        CookieForLeague::clearCurrentLeagueData();
        CookieForLeague::current_league_name.clear();
        GMTTimer::resetNetworkTime();
        GPlayService::setPlugin(nullptr);
        AttemptSession::launch(AttemptSession{});
        eng::Time::setTimeScale(1);
    }
    /** Waits for the background save (if any) to finish. */
    void settle() {
        for (int i = 0; i < 20000 && BackgroundSaver::busy(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    /** The coins stored in the slot file. */
    int savedCoins() {
        settle();
        auto r = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(0));
        return r ? r->coin : -1;
    }
    /** The result screen of a run of goals goals; the mode is training's, as at the end of a run. */
    ArcadeResultView* result(int goals, bool practice = false) {
        AttemptSession::current().mode = GameMode::ACADEMY;
        AttemptSession::current().goalNum = goals;
        LeagueSession::instance().isPracticeForCoinKick = practice;
        ArcadeResultView* v = ArcadeResultView::create();
        h.step();
        return v;
    }
    static Object* find(Object* root, const char* path) { return root ? root->find(path) : nullptr; }
    static bool on(Object* o) { return o && o->activeInHierarchy(); }
    /** Back in the career scene from a run: the training entry screen opens again. */
    bool backOnTheEntryScreen() {
        return h.runUntil(
            [this] {
                return h.engine().scenes().activeSceneName() == "LeagueScene" &&
                       Object::findObjectOfType<CoinKickView>() != nullptr;
            },
            2);
    }
};

}  // namespace training_test
