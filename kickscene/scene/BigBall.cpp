/*
 * Works out how a ball crosses the contact-point panel and moves it frame by frame. setUp reads
 * the camera, the real ball and the session, and derives the view size, floor, start place, speed
 * and, for headers, gravity; updatePos then integrates these values and carries the sprite's spin
 * and the shadow along. setUp needs a camera and a session, and update does nothing until one
 * set-up has succeeded.
 */
#include "kickscene/scene/BigBall.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "core/career/CookieForLeague.h"
#include "core/career/SKillDataUtil.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/DifficultyUtil.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <cmath>

using eng::Mathf;
using eng::Vec3;

float BigBallSpdUtil::getSpd(float s) {
    const auto& career = CookieForLeague::currentLeagueData();
    float r = SKillDataUtil::vollyRatio(World::loadedItems(), career.get());
    if (GameSession::sceneAttempt().mode != GameMode::LEAGUE) return Mathf::lerp(0.8f, 0.65f, r) * s;
    float a = 20;
    if (MatchSimulator* sim = MatchSimulator::instance.get())
        if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(sim->enemeyTeam(), career.get()))
            a = t->clampledAblity();
    return Mathf::lerp(0.65f, 1, (std::max(a, 20.0f) - 20) / 100) * s * Mathf::lerp(1, 0.7f, r);
}

LevelData* BigBall::levelData() const {
    return LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
}

void BigBall::start() {
    _started = true;
    setUp();
}

void BigBall::onEnable() {
    // The template's camera is set after the component is made: the first set-up waits for start.
    if (_started) setUp();
}

void BigBall::setUp() {
    GameSession* s = GameSession::instance.get();
    eng::Camera* c = cam.get();
    if (!s || !c) return;
    _ballSprite = object().find("sprite");
    isHeadBall = s->usingHead;
    eng::Object* sprite = _ballSprite.get();
    if (sprite) sprite->transform().setLocalScale(Vec3::one() * (isHeadBall ? HEAD_SCALE : SCALE));
    _camH = 2 * c->orthographicSize;
    _camW = _camH * c->aspect();
    Vec3 camLocal = c->transform().localPosition();
    _bottom = camLocal.y - 0.4f * _camH;
    if (sprite)
        if (auto* r = sprite->getComponent<eng::SpriteRenderer>())
            ballRadius = r->size.y * sprite->transform().localScale().y * 0.5f;
    Vec3 v = s->lastBallVel;
    float lo = isHeadBall ? HEAD_LO : LO;
    float hi = std::max(
        (isHeadBall ? HEAD_HI : HI) * DifficultyUtil::bigBallSlow(CookieForLeague::currentLeagueData().get()), MIN_HI);
    // The ball starts on the side it comes from; the random side stands only when the real ball
    // has no sideways speed.
    posRatio.x = eng::Random::value() > 0.5f ? 1.0f : -1.0f;
    if (v.x > 0) posRatio.x = -1;
    if (v.x < 0) posRatio.x = 1;
    float ballY = 0, meshHalf = 0.11f;
    if (eng::Object* real = KickSceneObjects::ball()) {
        ballY = real->transform().position().y;
        if (auto* mr = real->getComponent<eng::MeshRenderer>())
            if (mr->mesh) meshHalf = mr->mesh->bounds().extents.y * std::fabs(real->transform().lossyScale().y);
    }
    // Height of the ball's underside, divided by 3: 0.9 gives 0.3, and from 1.5 up the ratio stays
    // at 0.5.
    posRatio.y = std::clamp((ballY - meshHalf) / 3, 0.0f, 0.5f);
    LevelData* d = levelData();
    float base;
    if (s->isPlayerNotShooted && d && d->ballComeTime != 0)
        base = hi / d->ballComeTime;
    else if (s->lastAction == 3)
        base = hi;
    else
        base = Mathf::lerp(lo, hi, Vec3(v.x, 0, v.z).magnitude() / 12.5f);
    // Clamped after scaling, so a small factor cannot push the speed below lo: 4.5 * 0.8 = 3.6
    // becomes 4.5 again for a foot touch.
    float f = std::clamp(BigBallSpdUtil::getSpd(base), lo, hi);
    spd = {posRatio.x > 0 ? -f : f, 0, 0};
    if (v.y > 0) spd.y = std::clamp(v.y / 190, 0.03f, 0.1f);
    if (d && d->isBallStatic() && s->isPlayerNotShooted) {
        posRatio = {0, 0};
        spd = {};
    }
    if (isHeadBall) {
        spd.x = spd.x > 0 ? f : -f;
        posRatio.y = 0.5f;
        spd.y = eng::Random::range(3.2f, 4.0f);
        // Gravity uses up the upward speed in the time taken to cover half the view width, so a
        // header peaks mid-panel: width 12 at speed 6 takes 1 s, and 3.6 upwards gives gravity
        // 3.6.
        gravity = spd.y / (_camW / std::fabs(spd.x) * 0.5f);
    }
    transform().setLocalPosition(
        {camLocal.x + _camW * 0.5f * posRatio.x, _bottom + ballRadius + posRatio.y * (0.6f * _camH - _bottom), 0});
    _begin = true;
    updatePos();
    // updatePos has just made this frame's step; noting the frame keeps update from making a
    // second one.
    _setUpFrame = eng::Time::frameCount();
}

void BigBall::update() {
    if (!_begin || eng::Time::frameCount() == _setUpFrame) return;
    updatePos();
}

void BigBall::updatePos() {
    float dt = eng::Time::deltaTime();
    isOut = false;
    spd.y -= dt * gravity;
    Vec3 p = transform().localPosition() + spd * dt;
    if (p.y < _bottom + ballRadius) {
        spd.y *= -FLOOR_BOUNCE;
        p.y = _bottom + ballRadius;
    }
    if (spd.magnitude() > 0.02f) transform().setLocalPosition(p);
    p = transform().localPosition();
    isOut = std::fabs(p.x) > _camW / 2 + ballRadius;
    float e = -0.6f * spd.x;
    // A ball with sideways speed turns by at least 1 degree per sixtieth of a second; without it
    // the ball does not turn.
    if (e > 0 && e < 1) e = 1;
    if (e < 0 && e > -1) e = -1;
    if (eng::Object* sprite = _ballSprite.get())
        sprite->transform().setLocalRotation(sprite->transform().localRotation() * eng::Quat::euler(0, 0, e * dt * 60));
    if (eng::Object* sh = shadow.get()) {
        sh->transform().setLocalPosition({p.x, _bottom, 0.05f});
        // The shadow shrinks with height, by a fifth at a full view height above the floor.
        float k = 1 - 0.2f * (p.y - _bottom) / _camH;
        if (isHeadBall) k *= 0.75f;
        sh->transform().setLocalScale(Vec3::one() * k);
    }
}
