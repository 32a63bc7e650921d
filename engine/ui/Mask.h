#pragma once
// A rectangular mask: descendants draw (and take touches) only inside this
// element's rectangle. Scroll views put one on their viewport.

#include "engine/core/Component.h"

namespace eng::ui {

/** Clips the subtree to this element's rectangle. */
class RectMask : public Component {};

}  // namespace eng::ui
