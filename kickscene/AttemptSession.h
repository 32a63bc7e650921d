#pragma once
// The session of attempts the kick scene plays: which mode and level, the
// lives left, what carries from one attempt to the next (challenge results,
// training goals, retries bought, the bull's-eye shown). A kick launch (a
// challenge page, a training run, a league chance) makes a fresh one for its
// mode and replaces the current one whole: nothing one session counted leaks
// into the next, and each factory says the little it takes from the session
// before. The other changes (a live match starting, a replay) carry the
// session on and say what they change. The per-attempt state (kick input,
// touches, the people on the pitch) is the scene's GameSession component.

#include "kickscene/GameMode.h"
#include "kickscene/LeagueSituation.h"
#include "kickscene/TrainingLevels.h"

#include <utility>
#include <vector>

/** One session of attempts (a plain record). */
struct AttemptSession {
    static constexpr int MAX_LIFE = 3;

    GameMode mode = GameMode::CHALLANGE;
    int level = 0;
    /** Lives left, 0..MAX_LIFE. */
    int life = MAX_LIFE;
    /** One true per challenge level won since the page started: its count is the index in the page. */
    std::vector<bool> challengeResult;
    /** Goals in the current training run. */
    int goalNum = 0;
    /** The scene plays back a recording; kick-scene components switch themselves off. */
    bool isReplay = false;
    /** Cleared by every launch; while true the scene's forceLevel may choose the level. */
    bool canUseForceLevel = true;
    /** Retries bought (by coins or an advert) in this session: the next one's price. */
    int retryTime = 0;
    /** Bull's-eyes hit in the current training run. */
    int hitBullEyeNum = 0;
    /** The one bull's-eye of the match (or training run) has been shown, and scored at. */
    bool shownBullEye = false;
    /** The current attempt shows a bull's-eye. */
    bool haveBullEye = false;
    /** The training level shows the curve hint. */
    bool showBezier = false;
    /** The training run's new best has been announced (a league chance never announces one). */
    bool shownArcadeNewRecord = false;
    /** The training run was started from the start page (not from the career's training card): leaving
     *  it goes back there, or to the hub of a career loaded meanwhile (StartAcademyCommand::leave). */
    bool trainingFromStartPage = false;
    /** Times the dribble lesson was started again on this challenge page (from 2 it offers a skip). */
    int dribbleLessonRetries = 0;
    /** Goal coins already paid in the running training run (a continued run ends there again). */
    int paidGoalCoins = 0;
    /** "KickScene" has been requested once in this process (the first load shows the loading overlay). */
    bool kickSceneLoadedBefore = false;
    /** The league chance's situation the kick scene plays in league mode, laid out (LeagueChance) into
     *  the current session before the chance's launch, and the camera cycle it follows on from. */
    LeagueSituation league;
    /** The training levels made for the kick scene's training runs (AcademyLevelManager); the commands
     *  that start a run or a chance and a lost attempt reset them. */
    TrainingLevels trainingLevels;
    /** Added to every seed of the kick scene's repeatable draws (Randomor::randomSeed); the debug
     *  harness raises it to vary a repeated chance. */
    int seedOffset = 0;

    /** Lives back to MAX_LIFE. */
    void resetLife() { life = MAX_LIFE; }
    bool operator==(const AttemptSession&) const = default;

    // ---- One factory per launch or change. A kick launch (challenge, training, trainingAgain,
    // leagueChance) is a fresh session of its mode: three lives, no results, goals, retries, bull's-eyes
    // or curve hint, its own level (not forceLevel), out of replay state; of the session before it keeps
    // only what runs on from session to session (kickSceneLoadedBefore, the league situation and its
    // camera cycle, the training levels, seedOffset) and what its comment names.
    /** A challenge page from firstLevel: mode CHALLANGE; the dribble lesson not retried yet. */
    static AttemptSession challenge(const AttemptSession& before, int firstLevel);
    /** A training run from level 1: mode ACADEMY. fromStartPage says where leaving it goes. */
    static AttemptSession training(const AttemptSession& before, bool fromStartPage);
    /** The same training run started again: as training(), from where the run before came from. */
    static AttemptSession trainingAgain(const AttemptSession& before);
    /** One chance of a live match: mode LEAGUE, level 1, the training's new best never announced; the
     *  match's bull's-eye flags carry from the chance before (eventMatch() clears them once per match). */
    static AttemptSession leagueChance(const AttemptSession& before);
    /** A live match starts: its chances count retries and the one bull's-eye afresh; all else carries. */
    static AttemptSession eventMatch(const AttemptSession& before);
    /** Kept replays watched from the library: mode REPLAY, in replay state; all else carries. */
    static AttemptSession replayLibrary(const AttemptSession& before);
    /** The attempt just played (or a kept highlight) played back in the kick scene: in replay state, the
     *  mode and the rest carry. */
    static AttemptSession instantReplay(const AttemptSession& before);

    /** The session being played (one per process). Read it; replace it with launch(). */
    static AttemptSession& current();
    /** Replaces the current session whole. */
    static void launch(AttemptSession next) { current() = std::move(next); }
};
