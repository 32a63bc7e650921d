/*
 * Repeats a scripted drag that moves the finger and feeds the same points to the drag input, so
 * the aim follows the demonstration. A self-renewing delayed call starts each run as a routine.
 * The _removed flag, set before the object is destroyed, stops both further calls and updates.
 */
#include "kickscene/scene/tuto/DragBallTuto.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

#include "core/DelayCall.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/tuto/TutoLevel.h"
#include "kickscene/tuto/TutoFinger.h"

using eng::Vec3;

Vec3 DragBallTuto::dragDir(int t) {
    // The direction is not of unit length: a distance of 7 gives (-1.05, 0, -7), slightly over 7
    // m.
    if (t == 2) return Vec3(-0.15f, 0, -1);
    return Vec3(0, 0, -1);
}

float DragBallTuto::dragDis(int t) {
    switch (t) {
        case 1:
            return 5.0f;
        case 2:
            return 7.0f;
        case 3:
            return 2.5f;
        default:
            return 0.0f;
    }
}

Vec3 DragBallTuto::getDownPos(const Vec3& viewPort) {
    ACam* cam = InitScene::instance.get() ? InitScene::instance->enableCam.get() : nullptr;
    eng::Camera* c = cam ? cam->cam() : nullptr;
    eng::Object* b = KickSceneObjects::ball();
    // The ball's height replaces the hit's own, and every failure below falls back to x 0 and z 0
    // at that height.
    const float y = b ? b->transform().position().y : 0.0f;
    if (!c) return {0, y, 0};
    eng::RaycastHit hit;
    const int ground = eng::Physics::nameToLayer("ground");
    // A missing layer gives a negative number, so it is tested before a mask is made from it.
    if (ground < 0 || !eng::Physics::raycast(c->viewportPointToRay(viewPort), &hit, eng::Physics::infinity,
                                             eng::LayerMask(eng::Layers::mask(ground))))
        return {0, y, 0};
    return {hit.point.x, y, hit.point.z};
}

Vec3 DragBallTuto::startDragPos() {
    return getDownPos({0.5f, 0.35f, 0});
}

void DragBallTuto::start() {
    const int t = tuto::current();
    if (t == 0 || t > 3 || GameSession::sceneAttempt().isReplay) {
        _removed = true;
        eng::Object::destroy(&object());
        return;
    }
    if (eng::Object* f = object().find("TutoFinger")) _finger = f->getComponent<TutoFinger>();
    ball = KickSceneObjects::ball();
    if (eng::Object* d = eng::Object::findByName("DragBallDirection"))
        _dragDirection = d->getComponent<DragBallDirtection>();
    _startTime = eng::Time::time();
    if (TutoFinger* f = _finger.get()) f->playAni(0);
    scheduleRun(FIRST_RUN);
}

void DragBallTuto::scheduleRun(float delay) {
    // The first run soon, then one every 5 s, for as long as the demo is there.
    eng::Weak<DragBallTuto> self(this);
    // A run lasts about 2.5 s (2.0 to the pull's end, then 0.5 of rest), so it is over before the
    // next one at 5 s.
    DelayCall::call(
        [self] {
            DragBallTuto* d = self.get();
            if (!d || d->_removed) return;
            d->tick();
            d->scheduleRun(REPEAT);
        },
        delay);
}

void DragBallTuto::update() {
    if (_removed) return;
    // This reads a held button, so one already down at the start is ignored for 0.3 s and ends the
    // demo after that.
    if (eng::Input::getMouseButton(0) && eng::Time::time() - _startTime > TOUCH_GRACE && tuto::touchActs()) {
        _removed = true;
        eng::Object::destroy(&object());
    }
}

void DragBallTuto::tick() {
    startRoutine(startTuto());
}

eng::Routine DragBallTuto::startTuto() {
    DragBallDirtection* drag = _dragDirection.get();
    if (drag) drag->reset();
    const float runStart = eng::Time::time();
    const int t = tuto::current();
    const Vec3 from = startDragPos();
    TutoFinger* f = _finger.get();
    if (f) {
        f->transform().setPosition(from);
        f->playAni(1);
    }
    co_await eng::WaitSeconds{PRESS};
    // Each handle is read again after a wait, because its object may have gone while the routine
    // slept.
    if ((f = _finger.get())) f->playAni(2);
    co_await eng::WaitSeconds{GRIP};
    const Vec3 to = from + dragDir(t) * dragDis(t);
    if ((drag = _dragDirection.get())) drag->onStartDrag(from, false);
    // PULL counts from the run's start, so press and grip use 0.7 s of it and about 1.3 s of
    // movement remain. In tutorial 1 the finger begins about 1.75 m along its 5 m.
    while (eng::Time::time() - runStart < PULL) {
        const float k = (eng::Time::time() - runStart) * PULL_RATE;
        const Vec3 at = Vec3::lerp(from, to, k);
        if ((f = _finger.get())) f->transform().setPosition(at);
        if ((drag = _dragDirection.get())) drag->refreshView(at);
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{REST};
    if ((f = _finger.get())) f->playAni(0);
}
