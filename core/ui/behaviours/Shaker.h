#pragma once
// An award box that shakes harder and harder, rattling, before it opens.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/** Shakes its object about its home position for `time` seconds, then plays the open sound and goes. */
class Shaker : public eng::Component {
public:
    float spd = 20;    ///< most canvas units moved per frame (grows by SPD_GROWTH each frame)
    float radius = 6;  ///< reach of the shake around home, canvas units (grows up to MAX_RADIUS)
    eng::Vec3 _orgPos;
    float time = 3.5f;  ///< game seconds of shaking
    double _startTime = 0;
    bool _started = false;
    int frame = 0;       ///< frames shaken so far
    float _vol = 0.35f;  ///< volume factor of the rattle
    float _pitch = 1;    ///< pitch of the rattle

    static constexpr float START_DELAY = 0.05f;    ///< game seconds between noting home and shaking
    static constexpr float FADE_DIVISOR = 1.5f;    ///< the picture fades out over time / FADE_DIVISOR
    static constexpr float SPD_GROWTH = 0.45f;     ///< per frame
    static constexpr float RADIUS_GROWTH = 0.15f;  ///< per frame
    static constexpr float MAX_RADIUS = 25;
    static constexpr float VOL_GROWTH = 0.001f, MAX_VOL = 0.8f, PITCH_GROWTH = 0.0012f;

    void start() override;
    void update() override;

private:
    eng::Routine begin();
};
