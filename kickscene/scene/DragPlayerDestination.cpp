/*
 * Lets the user drag out a run for a team-mate before the kick and hands the end point over
 * afterwards. Markers register in a static list, and the static draingTarget lets one at a time
 * own the pointer. Each frame update() decides whether the marker shows, turns press, drag and
 * release into _endPos and haveTargetPos, then calls draw(). Once the ball is struck, lateUpdate()
 * passes the stored destination on. The camera that maps screen points to the ground is found in
 * start().
 */
#include "kickscene/scene/DragPlayerDestination.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

#include "ai/GeometryUtil.h"
#include "core/GameConfig.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

// The list holds weak handles and so does not keep a marker alive. On failure an instantiated
// template is destroyed again and nothing is registered.
DragPlayerDestination* DragPlayerDestination::create(eng::Object* target) {
    eng::Object* o = eng::Templates::instantiate("prefabs/DragPlayerDestination");
    DragPlayerDestination* d = o ? o->getComponent<DragPlayerDestination>() : nullptr;
    if (!d || !target) {
        eng::Log::warn("prefabs/DragPlayerDestination: no marker or no team-mate");
        if (o) eng::Object::destroy(o);
        return nullptr;
    }
    o->transform().setParent(&target->transform(), false);
    o->transform().setLocalPosition({});
    d->targetPlayer = target;
    list.push_back(d);
    return d;
}

// Goes by pointer position alone: true over a shown marker with no button held, and false in
// mid-drag once the pointer has left the radius of the shown markers.
bool DragPlayerDestination::isDragingPlayer() {
    for (auto& w : list)
        if (DragPlayerDestination* d = w.get())
            if (d->isOnTarget()) return true;
    return false;
}

// Casts the pointer's ray onto the plane y = 0. Without a camera the result is the world origin,
// which looks like a real hit.
Vec3 DragPlayerDestination::getXZPoint(eng::Vec2 screen) const {
    eng::Camera* c = cam.get();
    if (!c) return {};
    eng::Ray r = c->screenPointToRay({screen.x, screen.y, 0});
    return GeometryUtil::linePlane(_plane, r.origin, r.direction);
}

bool DragPlayerDestination::isOnTarget() const {
    if (!_visible || !enabled()) return false;
    Vec3 p = getXZPoint(eng::Input::mousePosition());
    Vec3 me = transform().position();
    return Vec3::distance({p.x, 0, p.z}, {me.x, 0, me.z}) <= _colliderRadius;
}

// Settles overlapping markers: with the pointer 1.2 m from one and 2 m from another, both pass
// isOnTarget() but the nearer gets the drag. On a tie the earlier list entry wins.
bool DragPlayerDestination::isNearestTarget() const {
    const DragPlayerDestination* best = nullptr;
    float bestDis = 0;
    for (auto& w : list) {
        DragPlayerDestination* d = w.get();
        if (!d || !d->_visible) continue;
        Vec3 p = d->getXZPoint(eng::Input::mousePosition());
        Vec3 me = d->transform().position();
        float dis = Vec3::distance({p.x, 0, p.z}, {me.x, 0, me.z});
        if (!best || dis < bestDis) {
            best = d;
            bestDis = dis;
        }
    }
    return best == this;
}

Vec3 DragPlayerDestination::fixEndPos(Vec3 p) const {
    // Done first because the side limits below are looked up at the corrected z.
    p.z = std::min(p.z, GameConfig::doorPos.z - 0.6f);
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    if (!c) return p;
    if (p.x > c->getMaxX(p.z) - 0.5f)
        p.x = c->getMaxX(p.z) - 0.5f;
    else if (p.x < c->getMinX(p.z) + 0.5f)
        p.x = c->getMinX(p.z) + 0.5f;
    else if (p.z < c->minZ() + 0.5f)
        p.z = c->minZ() + 0.5f;
    return p;
}

void DragPlayerDestination::setVisible(bool v) {
    _visible = v;
    if (eng::LineRenderer* l = _lineRender.get()) l->object().setActive(v);
    if (eng::Object* c = _startCircle.get()) c->setActive(v);
    if (eng::Object* c = _endCircle.get()) c->setActive(v);
}

void DragPlayerDestination::start() {
    InitScene* init = InitScene::instance.get();
    if (ACam* c = init ? init->enableCam.get() : nullptr) cam = c->cam();
    _lineRender = object().getComponentInChildren<eng::LineRenderer>(true);
    _startCircle = object().find("circle1");
    _endCircle = object().find("circle2");
    for (eng::Object* c : {_startCircle.get(), _endCircle.get()})
        if (c) {
            c->transform().setLocalScale(Vec3::one() * _circleRadius);
            c->transform().setPosition(transform().position() + aliitleBitHigh);
        }
    setVisible(false);
}

void DragPlayerDestination::update() {
    GameSession* s = GameSession::instance.get();
    eng::Object* mate = targetPlayer.get();
    // Hidden at the kick and while this team-mate holds the ball. Hiding leaves _endPos and
    // haveTargetPos alone, because lateUpdate() needs them after the kick.
    bool show = s && s->isFirstBallReady && !s->shooted && mate && s->HoldingBallTeamMate() != mate;
    if (!show) {
        if (_visible) setVisible(false);
        return;
    }
    if (!_visible) {
        // setVisible(true) would also switch on the line and the end circle, which draw() controls
        // by the drag.
        _visible = true;
        if (eng::Object* c = _startCircle.get()) c->setActive(true);
    }
    eng::Vec2 m = eng::Input::mousePosition();
    if (eng::Input::getMouseButtonDown(0) && !draingTarget.get() && isOnTarget() && isNearestTarget()) {
        _isDown = true;
        // The drag is measured from the marker's centre, not from the spot pressed. A new press
        // drops the earlier destination.
        _downPos = transform().position();
        _downPos.y = 0;
        _isDraging = false;
        draingTarget = this;
        haveTargetPos = false;
        _endPos = _downPos;
    }
    if (_isDown) {
        Vec3 f = getXZPoint(m);
        if (Vec3::distance(f, _downPos) > 0.5f) _isDraging = true;
        if (_isDraging) _endPos = fixEndPos(f);
        if (eng::Input::getMouseButtonUp(0)) {
            // Judged on the corrected end point: if fixEndPos() pulls a drag back to 1.2 m, no
            // destination is set.
            if ((_endPos - _downPos).magnitude() >= _minDragDis) {
                haveTargetPos = true;
                eng::Log::info("run destination " + std::to_string(_endPos.x) + ", " + std::to_string(_endPos.z));
            }
            _isDraging = false;
            _isDown = false;
            draingTarget = nullptr;
        }
    }
    draw();
}

void DragPlayerDestination::draw() {
    Vec3 d = _endPos - _downPos;
    d.y = 0;
    float len = d.magnitude();
    bool long_ = len >= _minDragDis && (_isDown || haveTargetPos);
    Vec3 n = len > 0 ? d / len : Vec3();
    if (eng::LineRenderer* l = _lineRender.get()) {
        l->object().setActive(long_);
        if (long_) {
            // On a 5 m drag the line runs from about 1.29 m (2.2 / 1.7) to 4.7 m, short of both
            // centres.
            l->setPositions(
                {_downPos + n * (_circleRadius / 1.7f) + aliitleBitHigh, _endPos - n * 0.3f + aliitleBitHigh});
            // The marker scrolls its own copy, made once, so the texture changes don't reach the
            // original material.
            if (!_lineRenderMat && l->material)
                l->material = _lineRenderMat = std::make_shared<eng::Material>(*l->material);
            if (_lineRenderMat) {
                // Subtracting the floor keeps the offset between 0 and 1 as time grows: at 2.3 s
                // and speed 1, -2.3 becomes 0.7.
                float off = -eng::Time::time() * scrollSpeed;
                _lineRenderMat->textureOffset = {off - std::floor(off), 0};
                _lineRenderMat->textureScale = {len, 1};
            }
        }
    }
    if (eng::Object* e = _endCircle.get()) {
        e->setActive(long_);
        if (long_) {
            e->transform().setPosition(_endPos + aliitleBitHigh);
            if (eng::Camera* c = cam.get()) {
                Vec3 f = c->transform().forward();
                f.y = 0;
                // A camera looking straight down has no flat forward direction; the circle then
                // keeps its last rotation.
                if (f.sqrMagnitude() > 1e-8f) e->transform().setRotation(eng::Quat::lookRotation(f.normalized()));
            }
        }
    }
    if (eng::Object* c = _startCircle.get()) {
        c->transform().setPosition(transform().position() + aliitleBitHigh);
        c->transform().setLocalRotation(c->transform().localRotation() * eng::Quat::euler(0, 1, 0));
    }
}

// Still does its work after update() has hidden the marker. Clearing haveTargetPos makes the
// hand-over happen once per drag.
void DragPlayerDestination::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    eng::Object* mate = targetPlayer.get();
    if (!s || !mate || !s->shooted || !s->isFirstBallReady || !haveTargetPos) return;
    screenLinks().setRunDestination(*mate, _endPos);
    haveTargetPos = false;
    _endPos = transform().position();
}

// Dead handles are swept along with its own, and releasing draingTarget lets another marker accept
// a press.
void DragPlayerDestination::onDestroy() {
    std::erase_if(list, [this](const eng::Weak<DragPlayerDestination>& w) { return !w.get() || w.get() == this; });
    if (draingTarget.get() == this) draingTarget = nullptr;
}
