#pragma once
// The ball played in to the kicker before his kick. The real ball never flies
// by physics before the kick: this stand-in flies from where its creator put
// it to targetPos (the real ball's spot) in the level's travel time, under
// half gravity and bouncing, carrying the hidden real ball along. Just before
// the end it hands the real ball back at its place and stores the velocity it
// arrives with in GameSession::lastBallVel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {
class Rigidbody;
}

/** The incoming ball ("prefabs/FakeMovingBall"). */
class FakeMovingBall : public eng::Component {
public:
    /** Downward acceleration of the flight, m/s² (half of 9.8). */
    static constexpr float FALL = 4.9f;
    /** Share of the vertical speed a bounce keeps. */
    static constexpr float BOUNCE = 0.8f;
    /** The flight ends this many seconds before its travel time. */
    static constexpr float END_EARLY = 0.05f;
    /** Seconds the spent stand-in stays (hidden) before it goes. */
    static constexpr float DESTROY_DELAY = 1.5f;

    /** Where the ball arrives: the real ball's position (set by the creator). */
    eng::Vec3 targetPos;
    float _radius = 0.11f;
    eng::Vec3 _dir;
    /** Horizontal speed, m/s. */
    float _spd = 1;
    eng::Weak<eng::Rigidbody> _rig;
    /** Travel time, s; on the first frame the level's ballComeTime. */
    float time = 3;
    float _startTime = 0;
    eng::Weak<eng::Object> _realBall;
    eng::Vec3 startPos;
    eng::Vec3 _vel;

    /** The flight has ended and the real ball is back. */
    bool finished() const { return _finished; }
    /** One physics step of dt seconds (exposed for tests). */
    void step(float dt);

    void start() override;
    void fixedUpdate() override;

    /** Builds the template. */
    static eng::Object* build(eng::Object* parent);

private:
    void finish();
    bool _finished = false;
};
