#pragma once
// The close-up ball of the contact-point panel: a large ball that flies or
// rolls across the panel's own view above a floor, the way the real ball
// arrives, at a speed the situation, the volley skill and the opponent set.
// A ball waiting on the spot rests in the middle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {
class Camera;
}
struct LevelData;

/** The crossing-speed rule of the close-up ball. */
class BigBallSpdUtil {
public:
    /** The crossing speed s scaled by the volley skill (and, in league play, the opponent's strength). */
    static float getSpd(float spd);
};

/** The close-up ball (moves in the panel's plane, z = 0). */
class BigBall : public eng::Component {
public:
    /** Speed limits of a header and of any other touch, panel units per second. */
    static constexpr float HEAD_LO = 6, LO = 4.5f, HEAD_HI = 7.7f, HI = 7, MIN_HI = 5.5f;
    /** Sprite scales of a header and of any other touch. */
    static constexpr float HEAD_SCALE = 0.7f, SCALE = 0.98f;
    /** Share of the vertical speed kept, reversed, on the floor. */
    static constexpr float FLOOR_BOUNCE = 0.8f;

    eng::Weak<eng::Camera> cam;
    float _camW = 0, _camH = 0, _bottom = 0;
    float ballRadius = 0.5f;
    eng::Weak<eng::Object> shadow, _ballSprite;
    bool isHeadBall = false;
    bool _begin = false;
    eng::Vec3 spd;
    eng::Vec2 posRatio;
    bool isOut = false;
    float gravity = 10;

    LevelData* levelData() const;
    /** One step of the close-up ball's motion. */
    void updatePos();
    /** Sets the crossing up from the real ball (also when the ball is switched on again). */
    void setUp();

    void start() override;
    void onEnable() override;
    void update() override;

private:
    bool _started = false;
    uint64_t _setUpFrame = 0;
};
