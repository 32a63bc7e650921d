/*
 * Three separate components steer bodies here. A hit gives a mannequin's tilt a starting speed,
 * and the frame update then swings the child with a spring while friction wears the speed down to
 * rest. The ground keeper overwrites height and shadow state in each late update and turns the
 * shadow on again when disabled. The spin blend works in physics steps and ends when its time is
 * up or a collider off the ground layer is touched.
 */
#include "kickscene/scene/ShakeBack.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include "kickscene/scene/SimpleShadow.h"

#include <algorithm>
#include <cmath>

void ShakeBack::start() {
    if (auto* r = object().getComponentInChildren<eng::MeshRenderer>(true))
        if (r->mesh) height = r->mesh->bounds().size().y * std::fabs(r->transform().lossyScale().y);
    if (height <= 0) height = 1.8f;
    _graphicTrans = object().find("graphic");
}

void ShakeBack::onHit(const eng::Vec3& hitPoint, const eng::Vec3& vel) {
    eng::Vec3 f = transform().rotation() * eng::Vec3(0, 0, 1);
    f = f.sqrMagnitude() > 1e-12f ? f.normalized() : eng::Vec3(0, 0, 1);
    float h = height > 0 ? (hitPoint.y - transform().position().y) / height : 0;
    // At height 1.8, a hit 0.9 m up by a ball doing 10 m/s along the facing gives (0.5 * 0.9 +
    // 0.1) * 10 = 5.5; a ball from the other side gives a negative speed.
    _spd = std::clamp((h * 0.9f + 0.1f) * eng::Vec3::dot(f, eng::Vec3(vel.x, 0, vel.z)), -6.0f, 6.0f);
}

void ShakeBack::update() {
    if (_rotation == 0 && _spd == 0) return;
    float dt = eng::Time::deltaTime();
    _rotation += _spd * dt * spdRatio;
    float s = _rotation > 0 ? -1.0f : 1.0f;
    _spd += dt * _damp * s * std::min(1.0f, std::fabs(_rotation) / 5.0f);
    if (_spd > 0) {
        _spd -= friction * dt;
        if (_spd < 0) _spd = 0;
    } else {
        _spd += friction * dt;
        if (_spd > 0) _spd = 0;
    }
    // At 0.6 degrees the spring pulls with 150 * 0.6 / 5 = 18, less than the friction of 20, so
    // the swing would stop short of upright. Exact zeros also let the first test skip idle frames.
    if (std::fabs(_rotation) < 0.6f && std::fabs(_spd) < 0.01f) _rotation = _spd = 0;
    if (eng::Object* g = _graphicTrans.get()) {
        eng::Vec3 e = g->transform().localEulerAngles();
        g->transform().setLocalEulerAngles({_rotation, e.y, e.z});
    }
}

void AwaysStayGround::start() {
    for (eng::Object* o = &object(); o && !_shadow; o = o->parent()) _shadow = o->getComponent<SimpleShadow>();
}

void AwaysStayGround::lateUpdate() {
    eng::Vec3 p = transform().position();
    transform().setPosition({p.x, 0.1f, p.z});
    if (SimpleShadow* s = _shadow.get()) s->setEnabled(false);
}

void AwaysStayGround::onDisable() {
    if (SimpleShadow* s = _shadow.get()) s->setEnabled(true);
}

void SetAngleVel::start() {
    _startTime = eng::Time::time();
    _rig = getComponent<eng::Rigidbody>();
    if (auto* rb = _rig.get()) rb->setAngularVelocity({});
}

void SetAngleVel::fixedUpdate() {
    eng::Rigidbody* rb = _rig.get();
    if (!rb || !started()) return;
    float a = totalTime > 0 ? (eng::Time::time() - _startTime) / totalTime : 2.0f;
    if (a > 1) {
        destroy();
        a = 1;
    }
    // The blend starts from the present spin, not the spin at the start, so it closes in faster
    // than a straight line over totalTime.
    rb->setAngularVelocity(eng::Vec3::lerpUnclamped(rb->angularVelocity(), targetAngleVel, a));
}

void SetAngleVel::onCollisionEnter(const eng::Collision& c) {
    int ground = eng::Physics::nameToLayer("ground");
    for (const eng::ContactPoint& p : c.contacts)
        if (p.otherCollider && p.otherCollider->object().layer != ground) {
            destroy();
            return;
        }
}
