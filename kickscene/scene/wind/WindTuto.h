#pragma once
// The one-time wind tutorial: on the first windy training level ever played
// a note points at the wind display; it goes as soon as the user starts to
// drag (a finger more than 30 px from where it pressed). Stored as seen at
// once under "wind_tuto1".

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <string>

/** The wind tutorial's display. */
class WindTuto : public eng::Component {
public:
    /** Pixels a held finger must move to close the tutorial. */
    static constexpr float CLOSE_DRAG_PX = 30.0f;

    /** The stored preference that marks the tutorial as seen. */
    std::string key = "wind_tuto1";
    eng::Vec3 _startPos;
    bool _isDown = false;

    void start() override;
    void update() override;
};
