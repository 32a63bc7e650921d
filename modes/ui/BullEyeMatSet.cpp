/*
 * Gives the mesh renderer its normal material at start.
 */
#include "modes/ui/BullEyeMatSet.h"

#include "engine/render/MeshRenderer.h"

void BullEyeMatSet::start() {
    if (auto* r = getComponent<eng::MeshRenderer>()) r->material = normalMat;
}
