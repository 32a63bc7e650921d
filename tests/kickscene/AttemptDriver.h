#pragma once
// The kick tests play attempts with the game's own attempt driver (the auto-play run uses it too).

#include "debug/AttemptDriver.h"
