/*
 * Polls the keyboard once a frame and turns a press into a change of the shared session state,
 * mainly AttemptSession::current(). restart() and nextLevel() then reload KickScene to begin from
 * that state, while retry() leaves the launch to StartLeagueKickCommand. The handlers are static
 * and hold no state; the DEV_BUILD check sits in start(), so a direct call to a handler bypasses
 * it.
 */
#include "debug/RestartWhenKeyDown.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelDataCondition.h"
#include "kickscene/scene/LeagueChance.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/StartLeagueKickCommand.h"
#include "modes/AcademyLevelManager.h"
#include "simulation/MatchSession.h"

using eng::Input;
using eng::Key;

void RestartWhenKeyDown::start() {
    if (!GameConfig::DEV_BUILD) setEnabled(false);
}

void RestartWhenKeyDown::restart() {
    if (AttemptSession::current().mode == GameMode::ACADEMY)
        AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
    if (CookieForLeague::currentLeagueData() && AttemptSession::current().mode == GameMode::LEAGUE) {
        if (MatchSession* m = MatchSession::instance.get()) {
            m->defenderLoseBuffWorked = false;
            m->keeperLoseBuffWorked = false;
        }
        AttemptSession::current().shownBullEye = false;
        // Must be raised before generate() below, so that the new chance is made under the new
        // offset.
        AttemptSession::current().seedOffset += 1;
        LevelDataCondition c;
        c.kickType = eng::Random::range(0, 2) == 0 ? KickType::NORMAL : KickType::DRIBBLE;
        c.isEasyShoot = true;
        c.isGT = true;
        LeagueChance::generate(c);
    }
    LevelManager::instance().reset();
    // Drops any slow motion or pause the interrupted attempt left behind.
    eng::Time::setTimeScale(1);
    eng::Engine::get().scenes().loadScene("KickScene");
}

void RestartWhenKeyDown::nextLevel() {
    AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
    AttemptSession::current().level = AttemptSession::current().level + 1;
    eng::Log::warn("go level: " + std::to_string(AttemptSession::current().level));
    eng::Engine::get().scenes().loadScene("KickScene");
}

void RestartWhenKeyDown::retry() {
    // The league launch starts a chance's count afresh; the retry keeps the count it raised.
    const int retries = AttemptSession::current().retryTime + 1;
    StartLeagueKickCommand::excute(false);
    // Written after excute(), which resets the count: a retryTime of 2 gives retries 3, and 3 is
    // what remains.
    AttemptSession::current().retryTime = retries;
}

void RestartWhenKeyDown::update() {
    // Either sign of a replay, the mode or the flag, blocks the keys. Below, the else-if chain
    // handles one key a frame, Space first.
    if (AttemptSession::current().mode == GameMode::REPLAY || AttemptSession::current().isReplay) return;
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
