#pragma once
// Small components acting on other bodies: the tilt of a training mannequin
// hit by the ball, keeping an object on the ground, and a short forced spin.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

class SimpleShadow;
namespace eng {
class Rigidbody;
}

/** Tilts a mannequin's "graphic" child back and forth after a hit, like a spring with friction. */
class ShakeBack : public eng::Component {
public:
    /** Mannequin height, m (from its first mesh's bounds). */
    float height = 1.8f;
    /** Spring strength back to upright. */
    float _damp = 150;
    /** Factor from tilt speed to degrees per second. */
    float spdRatio = 60;
    /** Tilt speed lost per second. */
    float friction = 20;

    /** Starts the tilt: high hits straight along the facing tilt most; |speed| at most 6. */
    void onHit(const eng::Vec3& hitPoint, const eng::Vec3& vel);
    /** Sets (replaces) the tilt speed. */
    void addRotateSpd(float spd) { _spd = spd; }
    float rotation() const { return _rotation; }
    float speed() const { return _spd; }

    void start() override;
    void update() override;

private:
    float _rotation = 0;
    float _spd = 0;
    eng::Weak<eng::Object> _graphicTrans;
};

/** Keeps its object 0.1 m above the ground with its shadow off. */
class AwaysStayGround : public eng::Component {
public:
    void start() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    eng::Weak<SimpleShadow> _shadow;
};

/** Blends a body's spin towards a target over a short time, then removes itself. */
class SetAngleVel : public eng::Component {
public:
    eng::Vec3 targetAngleVel;
    float totalTime = 0.2f;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& c) override;

private:
    eng::Weak<eng::Rigidbody> _rig;
    float _startTime = 0;
};
