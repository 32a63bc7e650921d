#pragma once
// What the kick scene's own objects know of a person's body: his side, whether he is the keeper,
// and whether a state owns his animation. The body component itself (APlayer, with its speeds,
// its ground contact and its AI) is the AI's, built above the kick scene in the screens' order
// (cmake/Layers.cmake); the ball, the triggers, the kits and the set-up find a body by this base.

#include "engine/core/Component.h"

/** Base of every person's body component (APlayer derives from it). */
class KickBody : public eng::Component {
public:
    bool _isFriend = false;
    /** Set for the keeper by the scene set-up and by replay reconstruction. */
    bool isKeeper = false;
    /** The automatic run / stand / jump animation is off: a state owns the animator. */
    bool disableAni = false;

    virtual bool isFriend() const { return _isFriend; }
    virtual void setIsFriend(bool v) { _isFriend = v; }
};
