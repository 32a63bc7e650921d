/*
 * Keeps one live GameSession per kick scene and guards writes to its lives, outcome and per-kick
 * flags. Lives are stored in the shared AttemptSession, while the flags belong to this component.
 */
#include "kickscene/GameSession.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>

void GameSession::awake() {
    AttemptSession& session = attempt();
    if (session.isReplay) {
        // A replay runs without a session of its own: the played attempt's stays.
        eng::Object::destroy(&object());
        return;
    }
    GameSession* old = instance.get();
    // The old holder goes before the handle is moved; the comparison stops a component from
    // destroying itself.
    if (old && old != this) eng::Object::destroy(&old->object());
    instance = this;
    if (forceLevel >= 0 && session.canUseForceLevel) session.level = forceLevel;
}

void GameSession::setLife(int v) {
    attempt().life = std::clamp(v, 0, AttemptSession::MAX_LIFE);
    onLifeChangeHander.call();
}

void GameSession::setIsLose(bool v) {
    _isLose = v;
    // Only the first loss is timed, and setting false leaves loseTime as it was.
    if (v && loseTime == 0) loseTime = eng::Time::time();
}

void GameSession::setIsWin(bool v) {
    _isWin = v;
    if (v && winTime == 0) winTime = eng::Time::time();
}

// Win, loss and their times are left alone.
void GameSession::reset() {
    hitPlayer = hitKeeper = hitModel = hitDoor = hitBullEye = false;
    dontCatchBall = enemeyTacledBall = applause = isPlayingAni = false;
    slideTacled = middleSlideTacled = flyTacled = false;
    shooting = shooted = touchedBigBall = superPower = false;
    powerPercent = 0;
    offsidePlayers.clear();
}
