#pragma once
// A flat shadow under a player or the ball, placed after each frame's
// updates: a round dot that fades and shrinks as its owner rises, or a
// stretched capsule that follows a leaning or lying body.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quat.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Material;
}

/** The ground shadow of its object. */
class SimpleShadow : public eng::Component {
public:
    /** Template of the shadow object (a flat mesh with one material, 1 m along x for bodies). */
    std::string shadowPrefab = "prefabs/Shadow";
    /** Capsule shadow (a lying or leaning body) instead of the dot. */
    bool isCapsule = false;
    /** Dot only: turn and mirror the dot with the owner. */
    bool needUpdateRotation = false;
    /** Height at which the dot has shrunk to half, m. */
    float maxHeight = 20;

    /** Shows or hides the shadow object, when there is one. */
    void setShadowEnable(bool on);
    eng::Object* shadow() const { return _shadow.get(); }
    /** Scale and alpha of the dot for a height above the ground, kept within 0..1. */
    float dotScale(float height) const;

    void start() override;
    void lateUpdate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void place();
    eng::Weak<eng::Object> _shadow;
    std::shared_ptr<eng::Material> _shadowMat;
    eng::Plane _plane{eng::Vec3(0, 1, 0), eng::Vec3()};
    float _tall = 0;
    /** Whether the shadow is as the last placing left it: the values it was given (a shadow without a
     *  parent), or its pose count (under a parent). */
    bool shadowAsPlaced(const eng::Transform& st) const;
    /** What the last placing was made from (the owner's pose count, the shape) and what it left (the
     *  shadow's values or pose count): an owner standing still is not placed again. */
    bool _placed = false;
    uint32_t _placedOwner = 0, _placedShadow = 0;
    bool _placedCapsule = false;
    float _placedMaxHeight = 0;
    bool _placedRoot = false;
    eng::Vec3 _placedPos, _placedScale;
    eng::Quat _placedRot;
};
