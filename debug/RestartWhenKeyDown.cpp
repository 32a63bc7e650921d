#include "debug/RestartWhenKeyDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/scene/GameSession.h"
#include "kickscene/scene/LeagueLevelManager.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/Randomor.h"
#include "kickscene/scene/StartLeagueKickCommand.h"
#include "modes/ui/AcademyLevelManager.h"
#include "simulation/MatchSession.h"

using eng::Input;
using eng::Key;

void RestartWhenKeyDown::start() {
    if (!GameConfig::DEV_BUILD) setEnabled(false);
}

void RestartWhenKeyDown::restart() {
    if (GameSession::mode == GameMode::ACADEMY) AcademyLevelManager::reset();
    if (CookieForLeague::currentLeagueData() && GameSession::mode == GameMode::LEAGUE) {
        if (MatchSession* m = MatchSession::instance.get()) {
            m->defenderLoseBuffWorked = false;
            m->keeperLoseBuffWorked = false;
        }
        GameSession::shownBullEye = false;
        Randomor::startValue += 1;
        LevelDataCondition c;
        c.kickType = eng::Random::range(0, 2) == 0 ? KickType::NORMAL : KickType::DRIBBLE;
        c.isEasyShoot = true;
        c.isGT = true;
        LeagueLevelManager::generate(c);
    }
    LevelManager::instance().reset();
    eng::Time::setTimeScale(1);
    eng::Engine::get().scenes().loadScene("KickScene");
}

void RestartWhenKeyDown::nextLevel() {
    AcademyLevelManager::reset();
    GameSession::setLevel(GameSession::level() + 1);
    eng::Log::warn("go level: " + std::to_string(GameSession::level()));
    eng::Engine::get().scenes().loadScene("KickScene");
}

void RestartWhenKeyDown::retry() {
    // The league launch starts a chance's count afresh; the retry keeps the count it raised.
    const int retries = GameSession::retryTime + 1;
    StartLeagueKickCommand::excute(false);
    GameSession::retryTime = retries;
}

void RestartWhenKeyDown::update() {
    if (GameSession::mode == GameMode::REPLAY || GameSession::isReplay) return;
    if (Input::getKeyDown(Key::Space)) {
        restart();
    } else if (Input::getKeyDown(Key::N)) {
        nextLevel();
    } else if (Input::getKeyDown(Key::S)) {
        if (GameSession* s = GameSession::instance.get()) s->shooted = !s->shooted;
    } else if (Input::getKeyDown(Key::G)) {
        retry();
    }
}
