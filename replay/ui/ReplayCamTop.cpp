/*
 * Sets the bounds and offset, with the tilt fixed at 90 degrees.
 */
#include "replay/ui/ReplayCamTop.h"

ReplayCamTop::ReplayCamTop() {
    minZ = -23;
    maxZ = 55;
    minRot = 90;
    maxRot = 90;
    offsetZ = 5;
}
