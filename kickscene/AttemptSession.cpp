#include "kickscene/AttemptSession.h"

namespace {
/** What every kick launch starts from: a fresh session of its mode and first level (three lives, nothing
 *  counted yet, the launch's own level rather than the scene's forceLevel, out of replay state). Only
 *  what runs on from session to session carries: whether the kick scene was loaded, the league situation
 *  (a league chance is laid out before its launch) with its camera cycle, the training levels (the
 *  launching commands reset them themselves) and the seed offset. */
AttemptSession launched(const AttemptSession& before, GameMode mode, int level) {
    AttemptSession s;
    s.mode = mode;
    s.level = level;
    s.canUseForceLevel = false;
    s.kickSceneLoadedBefore = before.kickSceneLoadedBefore;
    s.league = before.league;
    s.trainingLevels = before.trainingLevels;
    s.seedOffset = before.seedOffset;
    return s;
}
}  // namespace

AttemptSession AttemptSession::challenge(const AttemptSession& before, int firstLevel) {
    return launched(before, GameMode::CHALLANGE, firstLevel);
}

AttemptSession AttemptSession::training(const AttemptSession& before, bool fromStartPage) {
    AttemptSession s = launched(before, GameMode::ACADEMY, 1);
    s.trainingFromStartPage = fromStartPage;
    return s;
}

AttemptSession AttemptSession::trainingAgain(const AttemptSession& before) {
    return training(before, before.trainingFromStartPage);
}

AttemptSession AttemptSession::leagueChance(const AttemptSession& before) {
    AttemptSession s = launched(before, GameMode::LEAGUE, 1);
    s.shownArcadeNewRecord = true;
    // The match's one bull's-eye: shown in one of its chances, never again in the others.
    s.shownBullEye = before.shownBullEye;
    s.haveBullEye = before.haveBullEye;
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
