/*
 * Bends the ball's flight towards the half of the screen last pressed. update reads the press,
 * fixedUpdate turns it into a push on the ball's body and sets _isWorking, and lateUpdate shows or
 * hides the hint from that flag. Ball supplies grounded, which switches the push off.
 */
#include "kickscene/scene/BallManuSpinControler.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"

#include "kickscene/GameSession.h"
#include "kickscene/scene/Ball.h"

void BallManuSpinControler::awake() {
    _rig = getComponent<eng::Rigidbody>();
    _ball = getComponent<Ball>();
    if (auto* c = getComponent<eng::Collider>()) _ballRadius = c->bounds().extents.y;
    _screenW = static_cast<float>(eng::Screen::width());
    if (eng::Templates::has("prefabs/BallManuSpinPrefab")) {
        eng::Object* h = eng::Templates::instantiate("prefabs/BallManuSpinPrefab");
        if (h) {
            hintObj = h;
            hintArrow = h->find("arrow");
            hintCircle = h->find("circle");
            h->setActive(false);
        }
    }
}

void BallManuSpinControler::update() {
    // True in the frame a press begins; fixedUpdate skips its push while it is set.
    _isDown = eng::Input::getMouseButtonDown(0);
    if (_isDown) _isLeft = eng::Input::mousePosition().x <= _screenW * 0.5f;
}

void BallManuSpinControler::fixedUpdate() {
    _isWorking = false;
    GameSession* s = GameSession::instance.get();
    eng::Rigidbody* rb = _rig.get();
    Ball* b = _ball.get();
    if (_isDown || !s || !s->shooted || !rb || !b || b->grounded) return;
    eng::Vec3 v = rb->velocity();
    eng::Vec3 turned = (_isLeft ? qLeft : qRight) * v;
    eng::Vec3 side(turned.x, 0, turned.z);
    if (side.sqrMagnitude() < 1e-10f) return;  // no horizontal motion: nothing to push along
    side = side.normalized();
    _spinVel = side;
    // The push fades near the ground: with radius 0.11 a centre at 0.36 m gives 0.5, and from 0.61
    // m it is full. At 20 m/s of horizontal speed, full strength adds 2 m/s sideways per step.
    float h = (transform().position().y - _ballRadius) * 2.0f;
    if (h > 1) h = 1;
    if (h < 0.05f) h = 0;
    float hv = eng::Vec3(v.x, 0, v.z).magnitude();
    rb->setVelocity(v + side * (hv * SPD_RATIO * h));
    _isWorking = true;
}

void BallManuSpinControler::lateUpdate() {
    eng::Object* h = hintObj.get();
    if (!h) return;
    // When the hint appears, the arrow starts along the flight and then swings towards the push.
    if (_isWorking && !_wasShown) {
        if (eng::Object* a = hintArrow.get())
            if (eng::Rigidbody* rb = _rig.get()) a->transform().setForward(rb->velocity());
    }
    h->setActive(_isWorking);
    _wasShown = _isWorking;
    h->transform().setPosition(transform().position());
    float dt = eng::Time::deltaTime();
    if (eng::Object* a = hintArrow.get())
        a->transform().setRotation(
            eng::Quat::slerp(a->transform().rotation(), eng::Quat::lookRotation(_spinVel), 30 * dt));
    if (eng::Object* c = hintCircle.get()) c->transform().rotate(eng::Vec3(0, 1, 0), 30 * dt);
}

void BallManuSpinControler::onDestroy() {
    // The hint is an object of its own, so it has to be destroyed separately.
    if (eng::Object* h = hintObj.get()) eng::Object::destroy(h);
}
