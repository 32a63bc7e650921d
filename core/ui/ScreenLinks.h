#pragma once
// Where one folder's screens open a screen or a scene, or reach a part of one, that another
// folder's screens library builds above them in the screens' order (cmake/Layers.cmake): the
// start page opens the career slots, the shop goes back to the hub, the kick scene builds the
// training HUD and gives its people their bodies and AI. The screen names here what it opens without knowing
// who builds it; the folder that builds it sets the opener once at start-up, from its own
// registerLinks(), which game::linkScreens() (app/Game.cpp) calls before the first scene loads.
// An opener nobody set throws std::bad_function_call when called; unset() lists them.

#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AttemptSession;
enum class BodyBrain;
struct MatchResult;
struct ReplayEventData;
namespace eng {
class Object;
}

/** The openers, grouped by the screens library that sets them (each one is listed in unset() too). */
struct ScreenLinks {
    // ---- services_ui
    /** Creates the persistent services a scene carries (ServicesSetup::addPersistentServices). */
    std::function<void()> addServices;
    /** The games service: forget the signed-in account (GPlayService::clearDefaultAccount); sign in,
     *  and clear the achievements, through the running service when there is one. */
    std::function<void()> clearGamesAccount;
    std::function<void()> connectGamesService;
    std::function<void()> clearAchievements;

    // ---- career_ui
    /** Opens the career slots, to load a career when forLoad (ChooseDataSlotView::create). */
    std::function<void(bool forLoad)> careerSlots;
    /** Opens the career hub (LeagueMainView::create). */
    std::function<void()> careerHub;
    /** Opens the end of season or cup card (LeagueOrCupEndView::create). */
    std::function<void()> seasonEnd;
    /** Opens the more menu (MoreView::create). */
    std::function<void()> moreMenu;

    // ---- matchday_ui
    /** Opens the round's results (AllMatchResultView::create). */
    std::function<void()> roundResults;

    // ---- ai_ui (the AI components the kick scene's objects are built with or ask)
    /** Gives a body its body component: the keeper's, on the opponents' side (a BaseKeeper, not a
     *  friend), or a field player's (a BasePlayer). */
    std::function<void(eng::Object& body)> addKeeperBody;
    std::function<void(eng::Object& body)> addFieldBody;
    /** Gives a body the AI state of a kind (BodyBrain, kickscene/scene/KickBody.h). */
    std::function<void(eng::Object& body, BodyBrain)> addBrain;
    /** Puts a body in the free-kick wall (PlayerWallAI); avoidsBall: he turns away from the shot. */
    std::function<void(eng::Object& body, bool avoidsBall)> addWallBrain;
    /** Has a team-mate make a forward run from his place at view ratio posRatio
     *  (FriendPlayerMoveForwardAI). */
    std::function<void(eng::Object& mate, const eng::Vec3& posRatio)> addForwardRunBrain;
    /** Makes the penalty keeper the keeper's one state (KeeperPenaltyAI; his other states go). */
    std::function<void(eng::Object& keeper)> makePenaltyKeeper;
    /** The keeper's stand point for the ball where it is now, from where he stands
     *  (KeeperAI::getStandPoint(ratio)); none when the body has no keeper AI. */
    std::function<std::optional<eng::Vec3>(const eng::Object& keeper, float ratio)> keeperStandPoint;
    /** Turns the free-kick taker for the curve shot the user chose, when the body is one
     *  (FreeKickAI::setPosForCurveShot). */
    std::function<void(eng::Object& taker)> setUpCurveShot;
    /** The body holding the ball takes a free kick (FreeKickAI) and the touch, touchX across the
     *  ball, is far enough off its centre for a curve shot (ShootAI::CURVE_TOUCH_X). */
    std::function<bool(const eng::Object& holder, float touchX)> isCurveShot;
    /** The body's kicking state shoots (ShootAI::shoot); false, doing nothing, when it has none. */
    std::function<bool(eng::Object& kicker)> kickerShoots;
    /** A waiting team-mate's run goes to pos (FriendPlayerWaitAI::runPos), when he waits. */
    std::function<void(eng::Object& mate, const eng::Vec3& pos)> setWaitingRun;
    /** Sends a team-mate on his run to endPos once the ball is in play, in place of the run he was
     *  given before (PlayerRunDestinationAIChecker). */
    std::function<void(eng::Object& mate, const eng::Vec3& endPos)> setRunDestination;

    // ---- kickscene_ui
    /** Builds the kick scene's objects for the session of attempts (KickSceneBuilder::build). */
    std::function<void(AttemptSession&)> buildKickScene;
    /** Starts a challenge from the start page's page pageID (StartChallengeCommand::excute). */
    std::function<void(int pageID)> startChallenge;
    /** Opens the challenge picker (ChooseMissionView::create). */
    std::function<void()> missionPicker;
    /** Starts the academy (StartAcademyCommand::excute). */
    std::function<void(bool fromStartPage)> startAcademy;
    /** Ends the kick scene's running match attempt at once, when there is one
     *  (CheckIsGameOver::quickEnd). */
    std::function<void()> endLeagueAttempt;

    // ---- replay_ui
    /** Builds the kick scene's recording, and in replay state its playback with its cameras and
     *  screen (ReplayScreenBuilder::build). */
    std::function<void(eng::Object* ball)> buildReplayScreen;
    /** Adds an event to the recording (ReplayManager::addEvent). */
    std::function<void(const ReplayEventData&)> recordReplayEvent;
    /** The running recording stops taking frames: what follows is not the attempt (shopping).
     *  Sets ReplayManager::recordStop when a recording runs. */
    std::function<void()> stopReplayRecording;
    /** Opens the replay library (ReplayView::create). */
    std::function<void(bool autoShowAddView)> replayLibrary;

    // ---- progression_ui
    /** Opens the shop's coin and gem tab, or switches an open shop to it (ShowBuyCoinViewCommand's
     *  work): quiet while screens slide or the event result or skill-point screen is up; a red toast
     *  "addCoinsDisable" while a blocking screen is open. backToReplayView: closing the shop reopens
     *  the replay library. During a match the shop sells coins and gems only. */
    std::function<void(bool backToReplayView, bool gemFirst)> coinShop;
    /** Shows the top status bar (TopMainView::create). */
    std::function<void()> showTopBar;
    /** Slides the top status bar away, when it is up (TopMainView::hide). */
    std::function<void()> hideTopBar;

    // ---- modes_ui
    /** Opens the event list (EventView::create). */
    std::function<void()> eventList;
    /** Opens the coin-kick mode's entry screen (CoinKickView::create). */
    std::function<void()> coinKick;
    /** Opens the result of an arcade run (ArcadeResultView::create). */
    std::function<void()> arcadeResult;
    /** Builds the training run's part of the kick scene's HUD under its root (TrainingHud::build). */
    std::function<void(eng::Object* hudRoot)> buildTrainingHud;
    /** Builds the bull's-eye targets on the kick scene's goal (BullEyeBuilder::build). */
    std::function<void(eng::Object* door)> buildTargets;
    /** The bull's-eye targets on the kick scene's goal (BullEyes), as replays see them: where the
     *  target shown now is (none without one up or without a target holder); put one up at a
     *  recorded place for playback and return it (null without a holder); play the shown
     *  target's hit and take it down. */
    std::function<std::optional<eng::Vec3>()> shownTargetPos;
    std::function<eng::Object*(const eng::Vec3&)> showTargetForReplay;
    std::function<void()> showTargetHitForReplay;
    /** Opens the result of an event match (EventMatchResultView::create). */
    std::function<void(const MatchResult&)> eventMatchResult;

    /** The names of the openers not set, in the order above; empty once every folder has set its. */
    std::vector<std::string> unset() const;
};

/** The game's openers: one table, filled at start-up. */
ScreenLinks& screenLinks();
