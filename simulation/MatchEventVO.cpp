/*
 * Turns one uniform draw into a chance's kind through ascending bounds: 12.0 fails the free-kick
 * test and becomes SLIDELINE.
 */
#include "simulation/MatchEventVO.h"

#include "engine/core/Random.h"

MatchEventVO::MatchEventVO() : action(kindFor(eng::Random::range(0.0f, 100.0f))) {}

KickType MatchEventVO::kindFor(float r) {
    if (r < PENALTY_BELOW) return KickType::PENALTY;
    if (r < FREEKICK_BELOW) return KickType::FREEKICK;
    if (r < SLIDELINE_BELOW) return KickType::SLIDELINE;
    if (r < CORNOR_BELOW) return KickType::CORNOR;
    return KickType::NORMAL;
}
