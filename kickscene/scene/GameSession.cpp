/*
 * Keeps one live session in instance, where the newest replaces an older one, and records the
 * attempt's life, result and contact flags.
 */
#include "kickscene/scene/GameSession.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "ai/scene/APlayer.h"

#include <algorithm>

void GameSession::awake() {
    if (isReplay) {
        // A replay runs without a session of its own: the played attempt's stays.
        eng::Object::destroy(&object());
        return;
    }
    GameSession* old = instance.get();
    if (old && old != this) eng::Object::destroy(&old->object());
    instance = this;
    if (forceLevel >= 0 && canUseForceLevel) setLevel(forceLevel);
}

void GameSession::setLife(int v) {
    // Listeners are called even when the clamped value equals the old one.
    _life = std::clamp(v, 0, maxLife());
    onLifeChangeHander.call();
}

void GameSession::setIsLose(bool v) {
    _isLose = v;
    // Zero means not yet lost, so repeated calls keep the first moment; setIsWin() does the same.
    if (v && loseTime == 0) loseTime = eng::Time::time();
}

void GameSession::setIsWin(bool v) {
    _isWin = v;
    if (v && winTime == 0) winTime = eng::Time::time();
}

bool GameSession::isOpponentLastHitBall() const {
    eng::Object* o = lastHitBallPlayer.get();
    if (!o) return false;
    APlayer* p = o->getComponent<APlayer>();
    // A hitter without an APlayer counts as an opponent.
    return !p || !p->isFriend();
}

void GameSession::reset() {
    // Life, win and loss, with their times, are left alone.
    hitPlayer = hitKeeper = hitModel = hitDoor = hitBullEye = false;
    dontCatchBall = enemeyTacledBall = applause = isPlayingAni = false;
    slideTacled = middleSlideTacled = flyTacled = false;
    shooting = shooted = touchedBigBall = superPower = false;
    powerPercent = 0;
    offsidePlayers.clear();
}
