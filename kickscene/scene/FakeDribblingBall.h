#pragma once
// One dribbling touch: a stand-in ball tweened from where it is to targetPos
// in time seconds, rolling and hopping, while the real ball is hidden (and,
// with updateRealBallPos, carried along). At the end the real ball shows
// again just beyond the target along the touch, still without its collider
// (the kick switches it on), and the stand-in goes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

/** A dribbling touch ("prefabs/FakeDribblingBall"). */
class FakeDribblingBall : public eng::Component {
public:
    /** Downward acceleration of the hop, m/s². */
    static constexpr float FALL = 4.9f;
    /** Share of the hop's speed a bounce keeps. */
    static constexpr float BOUNCE = 0.8f;
    /** A bounce slower than this stops the hop, m/s. */
    static constexpr float HOP_STOP = 0.01f;
    /** Share of the roll speed kept per tween step. */
    static constexpr float ROLL_KEEP = 0.99f;
    /** Where the real ball shows again beyond the target, m. */
    static constexpr float HAND_BACK_AHEAD = 0.1f;

    bool updateRealBallPos = true;
    eng::Vec3 targetPos;
    /** Duration of the touch, s. */
    float time = 3;
    float vel = 5;     ///< not read
    float _acc = -10;  ///< not read
    float _startTime = 0;
    eng::Vec3 _dir;
    float _radius = 0.11f;
    float endVelRatio = 0.3f;  ///< not read
    float ballRadius = 0.22f;  ///< not read
    eng::Vec3 _startPos;
    eng::Weak<eng::Object> _realBall;
    eng::Vec3 _rotateDir;
    /** Vertical speed of the hop, m/s. */
    float spdY = 0;
    /** Roll speed, degrees per second. */
    float _rotateSpd = 700;
    bool autoEnd = true;  ///< not read

    /** One tween step of dt seconds after the position was set (exposed for tests). */
    void afterStep(float dt);

    void start() override;

    /** Builds the template. */
    static eng::Object* build(eng::Object* parent);

private:
    void finish();
};
