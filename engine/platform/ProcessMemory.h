#pragma once
// What the process holds in memory, for the developer's overlay.

#include <cstdint>

namespace eng {

/** The process's resident set size in bytes (what it holds in physical memory); 0 when unknown. */
uint64_t residentBytes();

}  // namespace eng
