#pragma once
// Marks one half of the bracket; the boxes below it carry its number.

#include "engine/core/Component.h"

/** A half of the bracket (1 the upper half, 2 the lower one). */
class KnockOutViewZone : public eng::Component {
public:
    int zone = 1;
};
