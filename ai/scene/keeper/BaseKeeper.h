#pragma once
// The keeper's body: the run and stand clips it chooses from its own motion
// (unless a keeper state drives the clips), and the damping that keeps a
// keeper lying on the grass from bouncing.

#include "engine/core/Handle.h"

#include "ai/scene/APlayer.h"
#include "kickscene/scene/Mannequin.h"

namespace eng {
class Rigidbody;
}

/** The keeper's body component. */
class BaseKeeper : public APlayer {
public:
    /** Speed above which the keeper runs, m/s. */
    static constexpr float RUN_SPEED = 1.2f;
    /** Frames a keeper that started standing keeps the stand clip. */
    static constexpr int STAND_HOLD_FRAMES = 5;
    /** The grass's hold on a keeper touching it, m/s² (the body slides without friction, so a
     *  keeper that nobody steers, or one landing from a dive, would otherwise glide on). */
    static constexpr float GROUND_FRICTION = 8.0f;
    /** Share of a lying keeper's roll the grass takes per second, 1/s. */
    static constexpr float GROUND_ROLL_DAMP = 6.0f;
    /** Angle from world up at which the keeper counts as lying, degrees. */
    static constexpr float LYING_ANGLE = 88.0f;

    /** Child colliders that stand in for the capsule in the low block and the jump back. */
    static constexpr const char* SAVE_LOW_SHAPE = Mannequin::SAVE_LOW_SHAPE;
    static constexpr const char* SAVE_BACK_SHAPE = Mannequin::SAVE_BACK_SHAPE;

    eng::Weak<eng::Rigidbody> _playerRig;
    int _standFrame = 0;

    BaseKeeper();
    void stand();
    void run();
    void layDown();
    /** Switches one of the save shapes on or off (nothing when the body has none). */
    void setSaveShape(const char* name, bool on);

    void start() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionStay(const eng::Collision& c) override;

private:
    void damp(const eng::Collision& c);
};
