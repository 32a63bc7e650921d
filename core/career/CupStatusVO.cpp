/*
 * Looks up a cup's configuration to tell whether it is over: with 6 rounds, round 6 is still to
 * play and round 7 means finished.
 */
#include "core/career/CupStatusVO.h"

#include "core/data/CupConfProxy.h"

CupVOPtr CupStatusVO::info() const {
    return CupConfProxy::instance().getPlayableCup(cupID);
}

bool CupStatusVO::isCupEnd() const {
    CupVOPtr conf = info();
    return !conf || round > conf->totalRounds();
}
