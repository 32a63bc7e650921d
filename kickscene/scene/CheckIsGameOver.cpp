/*
 * Judges a struck ball until the attempt is won or lost, then books the result and later moves on
 * to the next scene. Each frame lateUpdate runs check, which acts on the session's win and lose
 * flags through onGameOver; that sets isEnd, after which check does nothing more. showResultView
 * is a separate, later step that relies on the lives and result flags onGameOver has booked. A
 * second component watches the same win and lose flags on its own to play one result sound.
 */
#include "kickscene/scene/CheckIsGameOver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "core/Cookie.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/NewRecordView.h"
#include "kickscene/scene/NextLevelView.h"
#include "kickscene/scene/TutoFinishedView.h"
#include "kickscene/scene/effects/GoalOrAssistView.h"
#include "modes/AcademyLevelManager.h"
#include "replay/ui/ReplayManager.h"
#include "services/AM.h"
#include "simulation/MatchSimulator.h"

#include <cmath>
#include <string>

namespace {

void loadScene(const char* name) {
    eng::Engine::get().scenes().loadScene(name);
}

/** The first body of the user's side that carries a target flag. */
eng::Object* firstFlagged(const GameSession& s) {
    for (const auto& m : s.teamMates)
        if (eng::Object* o = m.get())
            if (o->getComponent<TargetPlayerFlag>()) return o;
    return nullptr;
}

}  // namespace

void CheckIsGameOver::start() {
    if (!ball) ball = KickSceneObjects::ball();
    if (!door) door = KickSceneObjects::door();
    _ballTrans = ball;
    _doorTrans = door;
    if (eng::Object* b = ball.get()) {
        _orgBallPos = b->transform().position();
        _ballRig = b->getComponent<eng::Rigidbody>();
    }
    // A copy, so the rules and the result step keep the situation of this attempt even after onWin
    // raises the session's level.
    if (LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level)) _levelData = *d;
    _reactFaster = GameSession::sceneAttempt().mode == GameMode::LEAGUE && !_levelData.isFreeKick();
    _isGoalAttempt = _levelData.isGT;
    instance = this;
    if (GameSession::sceneAttempt().isReplay) setEnabled(false);
}

void CheckIsGameOver::onDestroy() {
    if (instance.get() == this) instance.reset();
}

bool CheckIsGameOver::isBallOutOfCamera(const eng::Vec3& p) {
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    GameSession* s = GameSession::instance.get();
    if (!c || !s) return false;
    LevelData* data = init->levelData();
    // The margin narrows the view: 0.2 inside the side edges with two or more team-mates, 0.4 if
    // the camera is also a corner one, none for a side camera.
    float m = s->teamMates.size() >= 2 ? 0.2f : 0.0f;
    if (data && data->isCornorCam()) m *= 2;
    if (data && data->isSideCam()) m = 0;
    if (p.x > c->getMaxX(p.z) - m || p.x < c->getMinX(p.z) + m || p.z < c->minZ() + m / 2) return true;
    if (data && data->isPass()) {
        if (p.z >= c->camMaxZ() || p.z <= c->camMinZ()) return true;
        // A pass stays in play while at least one team-mate is no more than 5 behind the ball:
        // with the ball at z 12, mates at 5 and 8 keep it in, since 12 - 8 = 4.
        for (const auto& mate : s->teamMates)
            if (eng::Object* o = mate.get())
                if (p.z - o->transform().position().z <= 5) return false;
        return true;
    }
    return false;
}

void CheckIsGameOver::checkIsOutOfCam() {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = KickSceneObjects::ball();
    if (!s || !b || s->isWin()) return;
    if (isBallOutOfCamera(b->transform().position())) s->setIsLose(true);
}

void CheckIsGameOver::markLost() {
    GameSession* s = GameSession::instance.get();
    if (s && !s->isWin()) s->setIsLose(true);
}

void CheckIsGameOver::lateUpdate() {
    check();
}

void CheckIsGameOver::check() {
    GameSession* s = GameSession::instance.get();
    if (!s || GameSession::sceneAttempt().isReplay || s->isEnd || eng::Time::timeScale() == 0) return;
    if (!s->shooted) {
        // Held at zero until the kick, so the delays below count from the strike.
        passedTime = 0;
        return;
    }
    // A dribble with a single body on the user's side is not judged here, neither for a win nor
    // for a loss.
    if (s->isDribble && s->teamMates.size() == 1) return;
    if (!_paused) passedTime += eng::Time::deltaTime();
    // Only frames that reach this line are counted. _time starts at 1, so the first full check
    // falls on the tenth, while passedTime still grows between checks.
    const int counted = _time++;
    if (counted % CHECK_EVERY != 0) return;
    if (s->isWin()) {
        onGameOver(true);
        return;
    }
    // Read before the early rules: a loss they mark within the first 2 s is acted on at the next
    // full check, ten counted frames later. The win test above comes first, so a win recorded
    // meanwhile takes precedence.
    const bool L = s->isLose();
    eng::Object* b = ball.get();
    eng::Rigidbody* rb = _ballRig.get();
    const eng::Vec3 p = b ? b->transform().position() : eng::Vec3();
    const eng::Vec3 v = rb ? rb->velocity() : eng::Vec3();
    if (passedTime > EARLY_RULES_AFTER && p.z < _orgBallPos.z && _levelData.camType == CamType::FORWARD &&
        _levelData.friends.empty())
        markLost();
    if (passedTime > EARLY_RULES_AFTER && s->dontCatchBall && v.z <= 0) markLost();
    if (passedTime > MISSED_TAP_ALONE_AFTER && s->dontCatchBall && s->teamMates.size() == 1) markLost();
    // From 2 s on shoudBeLose is asked as well, but not when the flag is already set, so its
    // resting count then stays put.
    const bool lose = passedTime >= DECIDE_AFTER ? (L || shoudBeLose()) : L;
    if (lose) {
        markLost();
        onGameOver(false);
        return;
    }
    if (passedTime > EARLY_RULES_AFTER) checkIsOutOfCam();
}

bool CheckIsGameOver::shoudBeLose() {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball.get();
    eng::Rigidbody* rb = _ballRig.get();
    if (!s || !b) return false;
    const eng::Vec3 p = b->transform().position();
    const eng::Vec3 v = rb ? rb->velocity() : eng::Vec3();
    if (v.z > GOING_TO_GOAL_SPEED) return false;
    // With friends in the level only a pass goes on to the rules below; other such levels are not
    // lost by this method.
    if (!_levelData.friends.empty() && !_levelData.isPass()) return false;
    if (!_levelData.isDribble() && v.magnitude() < REST_SPEED)
        ++stopTime;
    else
        stopTime = 0;
    // The fourth resting check decides, about 30 frames after the first. League chances other than
    // free kicks are exempt while there are opponents.
    if (stopTime > REST_CHECKS && !(_reactFaster && !s->enemeys.empty())) return true;
    const float goalZ = door ? door.get()->transform().position().z : 0;
    const float goalX = door ? door.get()->transform().position().x : 0;
    // A mannequin contact loses only more than 6 m short of the goal: goal at z 50, ball at 43
    // gives 7 and loses, ball at 45 gives 5 and goes on to the next tests.
    if (s->hitModel && goalZ - p.z > NEAR_GOAL_DEPTH) return true;
    if (!s->hitKeeper && !s->hitDoor) return false;
    // Close to the goal a rebound may still go in, so the verdict waits.
    if (goalZ - p.z < NEAR_GOAL_DEPTH && std::fabs(p.x - goalX) < NEAR_GOAL_SIDE) return false;
    if (_reactFaster && !s->enemeys.empty()) return false;
    if (_isGoalAttempt) return false;
    if (isInDangerDir()) return false;
    return true;
}

bool CheckIsGameOver::isInDangerDir() const {
    eng::Object* b = ball.get();
    eng::Rigidbody* rb = _ballRig.get();
    if (!b || !rb) return false;
    eng::Vec3 v = rb->velocity();
    if (v.sqrMagnitude() < 1e-8f) return false;
    int layer = eng::Physics::nameToLayer(doorDangerTrigger);
    // An unknown layer gives a negative index, which must not reach the shift below.
    if (layer < 0) return false;
    return eng::Physics::raycast(b->transform().position(), v.normalized(), nullptr, DANGER_RAY,
                                 eng::LayerMask(1u << layer));
}

void CheckIsGameOver::onGameOver(bool win) {
    GameSession* s = GameSession::instance.get();
    // isEnd makes the booking happen once; a second pass would take another life or count another
    // goal.
    if (!s || s->isEnd) return;
    if (win) {
        if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) {
            ++GameSession::sceneAttempt().goalNum;
            const auto& record = CookieForLeague::currentLeagueData();
            // A stored best of 0 means no record to beat. With a best of 5 the sixth goal shows
            // the view, and the flag keeps the seventh from showing it again.
            if (record && record->bestTrainGoals != 0 && GameSession::sceneAttempt().goalNum > record->bestTrainGoals &&
                !GameSession::sceneAttempt().shownArcadeNewRecord) {
                NewRecordView::create();
                GameSession::sceneAttempt().shownArcadeNewRecord = true;
            }
        }
        if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) {
            eng::Object* T = firstFlagged(*s);
            const bool isPass = _levelData.isPass(), isDribble = _levelData.isDribble();
            if (isPass || isDribble) GoalOrAssistView::create(false, isPass, isDribble);
            if (T) {
                // The flagged body is credited with the goal when it is the one holding the ball;
                // otherwise a touch of the ball earns it the assist.
                if (T == s->HoldingBallTeamMate()) {
                    s->isFirstPlayerGoal = true;
                    GoalOrAssistView::create(true, isPass, isDribble);
                } else if (T->getComponent<TargetPlayerFlag>()->hitBall) {
                    s->isFirstPlayerAssist = true;
                    GoalOrAssistView::create(false, isPass, isDribble);
                }
            }
        }
    } else {
        if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) {
            eng::Object* T = firstFlagged(*s);
            // A league loss counts as the user's own only when the flagged body held the ball.
            if (T && T == s->HoldingBallTeamMate()) s->isMyPlayerFail = true;
        }
        if (GameSession::sceneAttempt().mode == GameMode::ACADEMY)
            AcademyLevelManager::reset(GameSession::sceneAttempt().trainingLevels);
        // A loss costs a life in every mode, and it does so before onLose reads the lives to
        // choose between a repeat and the end.
        s->setLife(s->life() - 1);
    }
    if (GameSession::sceneAttempt().mode == GameMode::CHALLANGE && win)
        GameSession::sceneAttempt().challengeResult.push_back(true);
    s->isEnd = true;
}

void CheckIsGameOver::quickEnd() {
    if (!resultShown) showResultView();
}

void CheckIsGameOver::showResultView() {
    GameSession* s = GameSession::instance.get();
    if (!s) {
        loadScene("LeagueScene");
        return;
    }
    if (GameSession::sceneAttempt().haveBullEye) GameSession::sceneAttempt().shownBullEye = true;
    s->isSessionEnd = true;
    if (resultShown) return;
    if (s->isWin())
        onWin();
    else
        onLose();
    // For a league chance onWin and onLose do nothing; its result goes to the simulator below.
    resultShown = true;
    if (GameSession::sceneAttempt().mode != GameMode::LEAGUE) return;
    MatchSimulator* sim = MatchSimulator::instance.get();
    if (!sim) {
        // Without a match to hand the chance to (a chance opened on its own), go back to the
        // career rather than leave the scene standing.
        eng::Log::warn("league chance ended without a match simulator; back to the career");
        loadScene("LeagueScene");
        return;
    }
    PlayerControlResultVO res;
    res.isMyFault = s->isMyPlayerFail;
    if (s->isWin()) {
        res.isWin = true;
        res.isAssist = s->isFirstPlayerAssist;
        res.isGoal = s->isFirstPlayerGoal;
    }
    // Pass and dribble chances hand over no replay and leave passNum at its default.
    if (!_levelData.isPassOrDribble()) {
        sim->addReplay(ReplayManager::data, res.isGoal, !s->isWin(), res.isAssist);
        res.passNum = s->passNum;
    }
    sim->onPlayerOprateDone(res);
    loadScene("LeagueScene");
}

void CheckIsGameOver::onWin() {
    GameSession* s = GameSession::instance.get();
    const int level = GameSession::sceneAttempt().level;
    switch (GameSession::sceneAttempt().mode) {
        case GameMode::CHALLANGE:
            AM::logEvent("finish_challenge", std::to_string(level));
            if (level == TutoFinishedView::TUTORIAL_LAST_LEVEL) {
                // The tutorial's last lesson is won: the tutorial page earns its stars.
                Cookie::setPageStar(_levelData.page(), NextLevelView::starsForLives(s ? s->life() : 0));
                TutoFinishedView::create();
                AM::logEvent("tuto_done", "no_set_action");
            } else if (LevelManager::instance().isLastLevelInPage(level)) {
                NextLevelView::create();
            } else {
                GameSession::sceneAttempt().level = level + 1;
                loadScene("KickScene");
            }
            break;
        case GameMode::ACADEMY:
            GameSession::sceneAttempt().level = level + 1;
            loadScene("KickScene");
            break;
        default:
            break;
    }
}

void CheckIsGameOver::onLose() {
    GameSession* s = GameSession::instance.get();
    const int level = GameSession::sceneAttempt().level;
    switch (GameSession::sceneAttempt().mode) {
        case GameMode::CHALLANGE:
            AM::logEvent("lose_challenge", std::to_string(level));
            if (_levelData.tuto > 0) {
                // Gives back the life onGameOver took, so a failed tutorial level costs nothing: 3
                // drops to 2 and returns to 3.
                if (s) s->setLife(s->life() + 1);
                loadScene("KickScene");
            } else if (!s || s->life() <= 0) {
                NextLevelView::create();
            } else {
                loadScene("KickScene");
            }
            break;
        case GameMode::ACADEMY:
            if (!s || s->life() <= 0) {
                screenLinks().arcadeResult();
            } else {
                AcademyLevelManager::reset(GameSession::sceneAttempt().trainingLevels);
                loadScene("KickScene");
            }
            break;
        default:
            break;
    }
}

void KickResultSound::start() {
    if (GameSession::sceneAttempt().isReplay || GameSession::sceneAttempt().mode == GameMode::REPLAY)
        object().setActive(false);
}

void KickResultSound::lateUpdate() {
    if (!canUpdate) return;
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    const bool passOrDribble = d && d->isPassOrDribble();
    if (s->isWin()) {
        // Cleared before a sound is chosen, so a silent outcome, such as a won league pass or a
        // bull's-eye outside the league, is also final.
        canUpdate = false;
        if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) {
            if (!passOrDribble) SoundManager::playSound(&SoundManager::cheerSound);
        } else if (!s->hitBullEye) {
            SoundManager::playSound(&SoundManager::academyGoalSound);
        }
        return;
    }
    if (s->isLose()) {
        canUpdate = false;
        // A lost league pass or dribble gets the academy sound, while a won one stays silent.
        if (GameSession::sceneAttempt().mode == GameMode::LEAGUE && !passOrDribble)
            SoundManager::playSound(&SoundManager::disappointSound, 0, 1);
        else
            SoundManager::playSound(&SoundManager::academyLoseSound, 0, 0.65f);
    }
}
