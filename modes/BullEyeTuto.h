#pragma once
// The one-time hint of the first training attempt ever: hit the target for
// an extra goal. It goes as soon as the player starts a drag.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <string>

/** The bull's-eye drag hint (training only, once per device). */
class BullEyeTuto : public eng::Component {
public:
    /** A press that moves further than this removes the hint, px. */
    static constexpr float DRAG_PX = 30.0f;

    /** The stored preference that marks the hint as shown. */
    std::string key = "bulleye_tuto";
    eng::Vec2 _startPos;
    bool _isDown = false;

    void start() override;
    void update() override;
};
