#pragma once
// The body component of every person in the kick scene (field players and
// the keeper). Over what the scene itself knows of a body (KickBody: the side,
// the keeper mark, whether a state owns the animation) it knows the body's top
// speed and whether the body stands on the ground (kept by the physics step's
// contacts with the layer "ground").

#include "engine/core/Handle.h"

#include "kickscene/scene/KickBody.h"

class SimpleAni;

/** Base of every body. */
class APlayer : public KickBody {
public:
    /** Top running speed, m/s; states read it as their base speed. */
    float maxSpd = 5;
    /** Cleared by the reaction poses, set again by the wall figure. */
    bool canRotate = true;
    eng::Weak<SimpleAni> _ani;
    /** Number of the physics layer "ground". */
    int groundLayer = 0;
    /** The body stands on the ground. */
    bool ground = true;

    SimpleAni* ani() const { return _ani.get(); }

    void awake() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionExit(const eng::Collision& c) override;
};
