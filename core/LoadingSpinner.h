#pragma once
// A turning ring for busy overlays; it turns on real time, so it keeps
// turning while the game time is stopped.

#include "engine/core/Component.h"

/** Turns its element steadily. */
class LoadingSpinner : public eng::Component {
public:
    float degreesPerSecond = 300.0f;  ///< clockwise
    void update() override;
};
