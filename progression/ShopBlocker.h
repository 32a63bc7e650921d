#pragma once
// A mark on a screen that must be dealt with before the player goes
// shopping (the contract list and the season-end review carry it).

#include "engine/core/Component.h"

/** While an object with this component lives, the shop commands refuse with a toast. */
class ShopBlocker : public eng::Component {};
