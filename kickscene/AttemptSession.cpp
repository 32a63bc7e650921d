#include "kickscene/AttemptSession.h"

namespace {
/** What every kick launch sets: the mode and first level, three lives, no results, the launch's own
 *  level (not the scene's forceLevel), out of replay state. */
AttemptSession launched(const AttemptSession& before, GameMode mode, int level) {
    AttemptSession s = before;
    s.mode = mode;
    s.level = level;
    s.resetLife();
    s.challengeResult.clear();
    s.canUseForceLevel = false;
    s.isReplay = false;
    return s;
}
}  // namespace

AttemptSession AttemptSession::challenge(const AttemptSession& before, int firstLevel) {
    AttemptSession s = launched(before, GameMode::CHALLANGE, firstLevel);
    s.dribbleLessonRetries = 0;
    return s;
}

AttemptSession AttemptSession::training(const AttemptSession& before, bool fromStartPage) {
    AttemptSession s = launched(before, GameMode::ACADEMY, 1);
    s.goalNum = 0;
    s.retryTime = 0;
    s.shownArcadeNewRecord = false;
    s.showBezier = false;
    s.hitBullEyeNum = 0;
    s.shownBullEye = false;
    s.haveBullEye = false;
    s.paidGoalCoins = 0;
    s.trainingFromStartPage = fromStartPage;
    return s;
}

AttemptSession AttemptSession::trainingAgain(const AttemptSession& before) {
    return training(before, before.trainingFromStartPage);
}

AttemptSession AttemptSession::leagueChance(const AttemptSession& before) {
    AttemptSession s = launched(before, GameMode::LEAGUE, 1);
    s.goalNum = 0;
    s.retryTime = 0;
    s.shownArcadeNewRecord = true;
    s.showBezier = false;
    s.hitBullEyeNum = 0;
    return s;
}

AttemptSession AttemptSession::eventMatch(const AttemptSession& before) {
    AttemptSession s = before;
    s.retryTime = 0;
    s.shownBullEye = false;
    s.haveBullEye = false;
    return s;
}

AttemptSession AttemptSession::replayLibrary(const AttemptSession& before) {
    AttemptSession s = before;
    s.mode = GameMode::REPLAY;
    s.isReplay = true;
    return s;
}

AttemptSession AttemptSession::instantReplay(const AttemptSession& before) {
    AttemptSession s = before;
    s.isReplay = true;
    return s;
}

AttemptSession& AttemptSession::current() {
    static AttemptSession session;
    return session;
}
