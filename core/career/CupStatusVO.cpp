/*
 * Looks up the cup's configuration in the world by cupID on each call; without one the cup counts
 * as over.
 */
#include "core/career/CupStatusVO.h"

#include "core/data/CupConfProxy.h"
#include "core/data/World.h"

CupVOPtr CupStatusVO::info(const World& world) const {
    return world.cups.getPlayableCup(cupID);
}

bool CupStatusVO::isCupEnd(const World& world) const {
    CupVOPtr conf = info(world);
    return !conf || round > conf->totalRounds();
}
