#pragma once
// The body component of every person in the kick scene (field players and
// the keeper). It knows the body's side, its top speed, whether the state or
// the body itself drives the animation, and whether the body stands on the
// ground (kept by the physics step's contacts with the layer "ground").

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SimpleAni;

/** Base of every body. */
class APlayer : public eng::Component {
public:
    /** Top running speed, m/s; states read it as their base speed. */
    float maxSpd = 5;
    bool _isFriend = false;
    /** Set for the keeper by the scene set-up and by replay reconstruction. */
    bool isKeeper = false;
    /** Cleared by the reaction poses, set again by the wall figure. */
    bool canRotate = true;
    /** The automatic run / stand / jump animation is off: a state owns the animator. */
    bool disableAni = false;
    eng::Weak<SimpleAni> _ani;
    /** Number of the physics layer "ground". */
    int groundLayer = 0;
    /** The body stands on the ground. */
    bool ground = true;

    virtual bool isFriend() const { return _isFriend; }
    virtual void setIsFriend(bool v) { _isFriend = v; }
    SimpleAni* ani() const { return _ani.get(); }

    void awake() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionExit(const eng::Collision& c) override;
};
