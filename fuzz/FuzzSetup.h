#pragma once
// What every fuzz target does once: a quiet log (a warning per bad entry would slow the runs down
// a hundredfold) and the shipped resources for readers that look others up.

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void setUp() {
    eng::Log::setQuiet(true);
    eng::Paths::setResourceDir(TOUCHLINE_SOURCE_DIR "/resources");
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/** Stops the run on a broken promise (libFuzzer keeps the input as a crash). */
inline void require(bool ok) {
    if (!ok) std::abort();
}

}  // namespace fuzz
