/*
 * Turns t into a pitch from 25 degrees at 0 through 27.5 at 0.5 to 30 at 1, keeping the placed
 * yaw.
 */
#include "replay/ui/ReplayCamBack.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"

ReplayCamBack::ReplayCamBack() {
    minZ = -21;
    maxZ = 59.5f;
    minRot = 25;
    maxRot = 30;
    offsetZ = 10;
}

void ReplayCamBack::awake() {
    orgRotate = transform().eulerAngles();
    AReplayCam::awake();
}

void ReplayCamBack::applyTilt(float t) {
    transform().setRotation(eng::Quat::euler(maxRot - (1 - t) * (maxRot - minRot), orgRotate.y, 0));
}
