/*
 * Turns t into a pitch from 30 degrees at 0 through 27.5 at 0.5 to 25 at 1.
 */
#include "replay/ui/ReplayCamForward.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"

ReplayCamForward::ReplayCamForward() {
    minZ = -21;
    maxZ = 63;
    minRot = 25;
    maxRot = 30;
    offsetZ = 10;
}

void ReplayCamForward::applyTilt(float t) {
    transform().setRotation(eng::Quat::euler(minRot + (1 - t) * (maxRot - minRot), 0, 0));
}
