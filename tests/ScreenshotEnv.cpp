// Linked into test_screenshots only. These tests draw real frames on Mesa's
// software driver with no display, and that driver keeps memory it never
// frees: leak checking is off here (address and undefined-behaviour checks
// stay on).
#include <cstdlib>

extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {
struct OffscreenVideo {
    OffscreenVideo() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
} g_offscreen;
}  // namespace
