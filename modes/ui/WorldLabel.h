#pragma once
// A short-lived label over a point of the pitch (the "+n" of a dot target
// hit): it follows the point's place on screen, rises, fades and goes.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/** Keeps a UI element (on an overlay canvas) over a world point (on the root canvas object). */
class WorldLabel : public eng::Component {
public:
    /** Seconds it lives, and the canvas units it rises over that time. */
    static constexpr float LIFETIME = 1.0f, RISE = 80.0f;
    /** The point followed. */
    eng::Vec3 worldPos;

    void start() override;
    void lateUpdate() override;

private:
    float _age = 0;
};
