/*
 * Builds the match clock from the simulator as it stands at the time of the call, and leaves it
 * empty when there is no simulator.
 */
#include "kickscene/scene/ChanceSeed.h"

#include "kickscene/Randomor.h"
#include "simulation/MatchSimulator.h"

#include <cstdint>
#include <optional>

int ChanceSeed::current() {
    std::optional<Randomor::MatchClock> clock;
    if (const MatchSimulator* sim = MatchSimulator::instance.get())
        clock = Randomor::MatchClock{sim->currentFullTime(), static_cast<int32_t>(sim->passedEventList.size())};
    return Randomor::randomSeed(clock);
}
