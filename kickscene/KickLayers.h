#pragma once
// The physics layers of the kick scene and which of them collide.

/** Names the kick scene's layers and sets the collision matrix (idempotent). */
class KickLayers {
public:
    /** "ground", "ball", "friend", "enemey", "onlyCollideGround" (collides with the ground only),
     *  "doorDangerTrigger" and "goalZone" (seen only by ray casts), "ballTrigger" (bodies' ball
     *  triggers: the ball only), "boundary" (the edges of play; the aim line stops at them). */
    static void define();
};
