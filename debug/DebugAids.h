#pragma once
// Fills the shipping code's debug hooks with the developer aids.

namespace debug {

/** Sets every DebugHooks entry to its developer aid (idempotent). */
void registerDebugAids();

}  // namespace debug
