#pragma once
// Which engine is running: a number that grows with every engine made in the
// process (tests make one per case), so anything that remembers a frame by
// its number can tell a frame of an earlier engine from one of this engine.

#include <cstdint>

namespace eng {

/** The running engine's number: 1 for the first engine made in the process, then 2, 3, ... (0 before any). */
uint64_t engineRunNumber();

}  // namespace eng
