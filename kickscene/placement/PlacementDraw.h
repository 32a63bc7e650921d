#pragma once
// Small helpers the placements share: filtering a cell list by a rule and
// drawing one cell uniformly with the engine's general generator.

#include "engine/core/Random.h"

#include "kickscene/placement/PosGrid.h"

#include <vector>

namespace placement {

/** The cells of from that pass keep. */
template <class Pred>
std::vector<PosGrid> filter(const std::vector<PosGrid>& from, Pred keep) {
    std::vector<PosGrid> out;
    for (const PosGrid& g : from)
        if (keep(g)) out.push_back(g);
    return out;
}

/** One cell of a non-empty list, uniformly, from the engine's general generator. */
inline const PosGrid& drawOne(const std::vector<PosGrid>& from) {
    return from[static_cast<size_t>(eng::Random::range(0, static_cast<int>(from.size())))];
}

}  // namespace placement
