/*
 * Registers the layers by name, then walks through all layer numbers to set which pairs collide.
 * The names must come first, since the matrix works on the numbers they return.
 */
#include "kickscene/KickLayers.h"

#include "engine/physics/Physics.h"

void KickLayers::define() {
    using eng::Physics;
    int ground = Physics::defineLayer("ground");
    int ball = Physics::defineLayer("ball");
    Physics::defineLayer("friend");
    Physics::defineLayer("enemey");
    int only = Physics::defineLayer("onlyCollideGround");
    int danger = Physics::defineLayer("doorDangerTrigger");
    int zone = Physics::defineLayer("goalZone");
    int trig = Physics::defineLayer("ballTrigger");
    Physics::defineLayer("boundary");
    for (int l = 0; l < Physics::maxLayers; ++l) {
        // The last argument means ignore: it is false for the ground alone, so that pair still
        // collides. Negative layer numbers are skipped.
        if (only >= 0) Physics::ignoreLayerCollision(only, l, l != ground);
        if (danger >= 0) Physics::ignoreLayerCollision(danger, l, true);
        if (zone >= 0) Physics::ignoreLayerCollision(zone, l, true);
        if (trig >= 0) Physics::ignoreLayerCollision(trig, l, l != ball);
    }
}
