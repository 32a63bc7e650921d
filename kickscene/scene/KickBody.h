#pragma once
// What the kick scene's own objects know of a person's body: his side, whether he is the keeper,
// and whether a state owns his animation. The body component itself (APlayer, with its speeds,
// its ground contact and its AI) is the AI's, built above the kick scene in the screens' order
// (cmake/Layers.cmake); the ball, the triggers, the kits and the set-up find a body by this base.
// The set-up names the AI state it gives a body by a BodyBrain.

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

/** The AI state a body starts the attempt in, as the set-up asks for it (screenLinks().addBrain;
 *  the AI, ai/scene/AILinks.cpp, adds the state of that kind). */
enum class BodyBrain {
    // The user's kicker: dribbling to the goal, taking a free kick, meeting a played-in ball after
    // a touch, meeting it first time, or running on to it to shoot.
    DRIBBLING,
    FREE_KICK,
    DRIBBLE_KICK,
    DIRECT_SHOT,
    RUN_TO_SHOT,
    /** The defender at the near post of a corner. */
    NEAR_POST,
    /** A team-mate who waits for the ball (not on a forward run). */
    MATE,
    /** An opponent in open play. */
    OPPONENT,
    /** The scene's keeper. */
    KEEPER,
};
