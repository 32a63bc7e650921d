#pragma once
// The height band in which the ball meets a body.

#include <cstdint>

/** From above the head down to the feet. */
enum class TouchPoint : int32_t { TOP = 0, HIGH = 1, MIDDLE = 2, LOW = 3 };
