/*
 * Turns a pull on the ground into a shot's direction and power and writes both to the GameSession.
 * update starts a drag, redraws it through refreshView while the button is down, and ends it in
 * cancel or commit. refreshView gets the numbers from pull, draws the line and arrow, and stores
 * the aim that commit later uses. After a commit _isDone blocks new drags until the shot is taken,
 * when reset clears the state.
 */
#include "kickscene/scene/DragBallDirtection.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/UICamera.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DragPlayerDestination.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/TutoImageView.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>

using eng::Vec3;

namespace {
// Does nothing for an unset or destroyed object, so callers need no checks.
void show(const eng::Weak<eng::Object>& o, bool on) {
    if (eng::Object* x = o.get()) x->setActive(on);
}
}  // namespace

// With m = 7, a pull of 3.5 m gives power 0.5 and one of 9 m gives 1. At 10.5 m the super-power
// kick arms if enabled: 8.75 m are drawn and power is 1.25. Between 7 and 10.5 m nothing grows.
DragBallDirtection::Pull DragBallDirtection::pull(const Vec3& D, const Vec3& E, float m, bool superPowerEnable) {
    Pull out;
    float L = (E - D).magnitude();
    out.tooLong = L >= SUPER_PULL * m && superPowerEnable;
    out.drawn = std::min(L, out.tooLong ? SUPER_DRAWN * m : m);
    Vec3 u = -(E - D).normalized();
    // Dropping y keeps the length at 1 as long as D and E are at the same height, as two points
    // from getDownPos are for a ball at rest.
    out.dir = Vec3(u.x, 0, u.z);
    out.power = m > 0 ? out.drawn / m : 0;
    return out;
}

// The bits combine in corners: the top left gives 1 + 8 = 9. On a 720-pixel width, left is x up to
// 50 and right is x above 670.
int DragBallDirtection::edgeFlags(eng::Vec2 p, int w, int h) {
    int f = 0;
    if (p.x <= EDGE_PX)
        f |= 1;
    else if (p.x > static_cast<float>(w) - EDGE_PX)
        f |= 2;
    if (p.y < EDGE_PX)
        f |= 4;
    else if (p.y > static_cast<float>(h) - EDGE_PX)
        f |= 8;
    return f;
}

float DragBallDirtection::ballHeight() const {
    eng::Object* b = ball.get();
    if (!b) b = KickSceneObjects::ball();
    return b ? b->transform().position().y : 0;
}

eng::Camera* DragBallDirtection::getCam() const {
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    return c ? c->cam() : nullptr;
}

Vec3 DragBallDirtection::getDownPos() const {
    float y = ballHeight();
    eng::Camera* cam = getCam();
    if (!cam) return {0, y, 0};
    eng::Vec2 m = eng::Input::mousePosition();
    eng::Ray ray = cam->screenPointToRay({m.x, m.y, 0});
    eng::RaycastHit hit;
    // The mask limits the ray to the ground layer, so a player or the ball under the pointer
    // cannot catch it.
    if (!eng::Physics::raycast(ray, &hit, eng::Physics::infinity, eng::Physics::getMask({"ground"}))) return {0, y, 0};
    return {hit.point.x, y, hit.point.z};
}

// With realDrag false update neither redraws nor commits the pull, so whoever starts it must call
// refreshView and end it.
void DragBallDirtection::onStartDrag(const Vec3& downPos, bool realDrag) {
    _dragTooLong = false;
    _downPos = downPos;
    _isDragingBall = true;
    _realDrag = realDrag;
}

void DragBallDirtection::start() {
    if (eng::Object* l = object().find("lineRender")) _lineRender = l->getComponent<eng::LineRenderer>();
    startDragDis = 3;
    _startFrame = static_cast<int>(eng::Time::frameCount());
    show(superPowerEffect, false);
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    if (GameSession::sceneAttempt().isReplay || (d && d->isDribble())) {
        // Replays and dribble levels take no aim, so the component switches itself off and
        // _superPowerEnable keeps its false.
        setEnabled(false);
        return;
    }
    MatchSimulator* sim = MatchSimulator::instance.get();
    // Super power needs the shoes' buff, a league attempt and a running simulation that is not in
    // an event; a missing simulator counts as no.
    _superPowerEnable = ShoesBuff::superPower(World::loadedItems(), CookieForLeague::currentLeagueData().get()) &&
                        GameSession::sceneAttempt().mode == GameMode::LEAGUE && sim && !sim->evo().isEvent();
}

void DragBallDirtection::reset() {
    show(arrow, false);
    show(ballRange, false);
    if (eng::LineRenderer* l = _lineRender.get()) l->object().setActive(false);
    show(superPowerEffect, false);
    show(leftHint, false);
    show(rightHint, false);
    show(topHint, false);
    show(downHint, false);
    _isDone = false;
    _isDragingBall = false;
    _dragTooLong = false;
}

// Also switches all four edge bars, so one call with the pointer back inside puts them out.
bool DragBallDirtection::isMouseOffScreen() {
    int f = edgeFlags(eng::Input::mousePosition(), eng::Screen::width(), eng::Screen::height());
    show(leftHint, f & 1);
    show(rightHint, f & 2);
    show(downHint, f & 4);
    show(topHint, f & 8);
    return f != 0;
}

void DragBallDirtection::update() {
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    // If the scene started at frame 100, input counts from frame 112 on.
    if (static_cast<int>(eng::Time::frameCount()) - _startFrame <= IGNORED_FRAMES) return;
    // A paused game has time scale 0; presses made then must not start a drag.
    if (!s->isFirstBallReady || eng::Time::timeScale() == 0) return;
    eng::Object* b = ball.get();
    if (eng::Object* r = ballRange.get()) {
        bool on = !s->shooted && !_isDone;
        r->setActive(on);
        if (on && b) r->transform().setPosition({b->transform().position().x, 0.1f, b->transform().position().z});
    }
    // After a commit the aim stays locked until the shot, and this is where it opens again.
    if (_isDone) {
        if (s->shooted) reset();
        return;
    }
    if (s->shooted) return;
    // Presses on the interface or during a player drag belong to those and must not start an aim.
    if (eng::Input::getMouseButtonDown(0) && !UICamera::isHitUI() && !DragPlayerDestination::isDragingPlayer())
        onStartDrag(getDownPos(), true);
    if (eng::Input::getMouseButtonUp(0)) {
        if (_isDragingBall && powerPercent != 0 && _realDrag) {
            Vec3 R = getDownPos();
            // The release point decides between cancel and commit, but the aim committed is the
            // one from the last refreshView. Commit is reached after isMouseOffScreen has returned
            // false and put the edge bars out, so it leaves them alone.
            if ((R - _downPos).magnitude() <= CANCEL_DIS || isMouseOffScreen())
                cancel();
            else
                commit();
        }
        _isDragingBall = false;
    } else if (_isDragingBall && _realDrag) {
        // Only the player's own pull is drawn and warned about: the lesson's demonstration pull
        // must not light the edge bars wherever the pointer happens to be (on the pause button).
        refreshView(getDownPos());
        isMouseOffScreen();
    }
}

void DragBallDirtection::cancel() {
    reset();
    const char* key = "dragEdgeCancelTuto";
    // The stored key marks that the explaining image has been shown: the first cancel opens it,
    // later ones get the short hint and sound.
    if (eng::Prefs::hasKey(key)) {
        GameHint::create(LM::getText("cancelled"), eng::Color::red());
        SoundManager::playSound(&SoundManager::slide);
    } else {
        TutoImageView::create(1);
        eng::Prefs::setInt(key, 1);
    }
}

void DragBallDirtection::commit() {
    // Not checked for null because update, the caller, has already returned when there is no
    // session.
    GameSession* s = GameSession::instance.get();
    s->shootDir = shootDir;
    s->powerPercent = powerPercent;
    touchBallPanel = eng::Templates::instantiate("prefabs/TouchBallPanel");
    s->powerAndDirSelected = true;
    s->superPower = _dragTooLong;
    // reset is not used here, as it would clear _isDone and let a second drag begin before the
    // shot.
    _isDone = true;
    show(superPowerEffect, false);
    show(arrow, false);
    show(ballRange, false);
    if (eng::LineRenderer* l = _lineRender.get()) l->object().setActive(false);
}

void DragBallDirtection::refreshView(const Vec3& E) {
    powerPercent = 0;
    Pull p = pull(_downPos, E, maxDragDis, _superPowerEnable);
    _dragTooLong = p.tooLong;
    eng::Object* b = ball.get();
    Vec3 B = (b ? b->transform().position() : Vec3()) + Vec3(0, DRAW_LIFT, 0);
    // Worked out apart from p.dir so that a pull of zero length gives a zero vector instead of
    // normalizing nothing.
    Vec3 u = (E - _downPos).sqrMagnitude() > 0 ? -(E - _downPos).normalized() : Vec3();
    if (eng::LineRenderer* l = _lineRender.get()) {
        l->object().setActive(true);
        // The line starts half a metre from the ball and the arrow adds one metre at its end: a
        // 3.5 m pull draws from 0.5 to 3.5, then the arrow to 4.5.
        l->setPositions({B + u * 0.5f, B + u * p.drawn});
    }
    if (eng::Object* a = arrow.get()) {
        a->setActive(true);
        if (auto* al = a->getComponent<eng::LineRenderer>()) al->setPositions({B + u * p.drawn, B + u * (p.drawn + 1)});
    }
    shootDir = p.dir;
    powerPercent = p.power;
    updateLineColor();
    // Zero power leaves the session's last aim in place.
    if (powerPercent != 0)
        if (GameSession* s = GameSession::instance.get()) {
            s->powerPercent = powerPercent;
            s->shootDir = shootDir;
        }
}

void DragBallDirtection::updateLineColor() {
    GameSession* s = GameSession::instance.get();
    eng::Object* fx = superPowerEffect.get();
    if (_dragTooLong) {
        shakeColor();
        // The inactive effect doubles as the "not yet played" mark, so the sound plays once per
        // arming and not on each refresh.
        if (fx && !fx->activeSelf()) {
            SoundManager::playSound(&SoundManager::superPowerEffect);
            fx->setActive(true);
        }
        if (fx) {
            eng::Object* holder = s ? s->HoldingBallTeamMate() : nullptr;
            eng::Object* at = holder ? holder : ball.get();
            if (at) fx->transform().setPosition(at->transform().position() + Vec3(0, 0.1f, 0));
        }
        return;
    }
    float p = s ? s->powerPercent : powerPercent;
    eng::Color c = eng::Color::lerp(power1Color, power3Color, p);
    if (eng::LineRenderer* l = _lineRender.get()) l->setColors(c, c);
    if (eng::Object* a = arrow.get())
        if (auto* al = a->getComponent<eng::LineRenderer>()) al->setColors(c, c);
    // Shortening the pull below the limit puts the effect out, so pulling far again replays the
    // sound.
    if (fx) fx->setActive(false);
}

// _colorProgress swings between 0 and 1 with _colorFlag as its direction. At 0.03 a call it takes
// 34 calls each way, and pinning it at the ends keeps the overshoot (1.02) out of the blend.
void DragBallDirtection::shakeColor() {
    eng::Color c = eng::Color::lerp(eng::Color::red(), eng::Color::white(), _colorProgress);
    if (eng::LineRenderer* l = _lineRender.get()) l->setColors(c, c);
    if (eng::Object* a = arrow.get())
        if (auto* al = a->getComponent<eng::LineRenderer>()) al->setColors(c, c);
    if (_colorFlag == 1) {
        _colorProgress += BLINK_STEP;
        if (_colorProgress >= 1) {
            _colorFlag = 0;
            _colorProgress = 1;
        }
    } else {
        _colorProgress -= BLINK_STEP;
        if (_colorProgress <= 0) {
            _colorFlag = 1;
            _colorProgress = 0;
        }
    }
}
