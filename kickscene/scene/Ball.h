#pragma once
// The game's ball model on top of the physics body. After the kick, in every
// physics step: the curve from spin, the fall (the body takes no gravity of its
// own), an extra pull that makes high shots dip under the crossbar, and the
// damping of a rolling ball. Contacts become game facts (goal frame, player,
// keeper, net, mannequin) with their sounds; the goal and boundary triggers
// win or lose the attempt.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"

#include "kickscene/BallDropPoint.h"

#include <vector>

class MovePredict;
namespace eng {
class Collider;
class Object;
class Rigidbody;
}  // namespace eng

/** The kick scene's real ball. */
class Ball : public eng::Component {
public:
    // Tuning of the flight model (the game's own numbers).
    /** Share of the body's spin that curves the flight. */
    static constexpr float SPIN_SHARE = 0.35f;
    /** Squared distance from the kick point beyond which spin curves a further 0.35 less, m². */
    static constexpr float FAR_SPIN_SQR_DIS = 900.0f;
    /** Degrees of turn per physics step per rad/s of curving spin. */
    static constexpr float CURVE_DEG_PER_SPIN = 0.0835f;
    /** Vertical speed lost in each physics step, m/s (11 m/s² at 50 steps per second). */
    static constexpr float FALL_PER_STEP = 0.22f;
    /** Strength of the dip relative to the fall. */
    static constexpr float DIP_SHARE = 1.2f;
    /** Speed below which a grounded ball is damped, m/s. */
    static constexpr float ROLL_DAMP_SPEED = 2.0f;
    /** Horizontal speed below which a damped rolling ball stops, m/s. */
    static constexpr float ROLL_STOP_SPEED = 0.3f;
    /** Share of horizontal speed a ground contact keeps per physics step. */
    static constexpr float GROUND_KEEP = 0.995f;
    /** Share of its speed a ball keeps in each physics step it stays against the net (the net
     *  holds it: a shot into the goal drops and stays there). */
    static constexpr float NET_KEEP = 0.8f;
    /** After a kick the ball passes through its kicker's body for at least this long, s, and then
     *  until it is KICKER_CLEAR_DIS from him (or KICKER_PASS_MAX_SECONDS have gone): the kicking foot
     *  and the body behind it never touch the ball they have just struck (a strong chip rising off the
     *  foot brushed his capsule and lost a fifth of its speed). */
    static constexpr float KICKER_PASS_SECONDS = 0.3f;
    static constexpr float KICKER_CLEAR_DIS = 1.0f;
    static constexpr float KICKER_PASS_MAX_SECONDS = 1.0f;
    /** After the goal frame or the keeper was hit, a player contact within this many seconds
     *  does not slow the ball. */
    static constexpr float AFTER_FRAME_OR_KEEPER_WINDOW = 0.65f;
    /** Dip test: least horizontal distance from the kick point, m (squared 36). */
    static constexpr float DIP_MIN_DIS = 6.0f;
    /** Dip test: most distance before the goal line, m. */
    static constexpr float DIP_MAX_DEPTH = 13.5f;
    /** Dip test: most distance to the side of the goal centre, m. */
    static constexpr float DIP_MAX_SIDE = 15.0f;

    /** The goal; its position gives the goal line (z) and the goal centre (x). */
    eng::Weak<eng::Object> door;
    /** The keeper holds the ball (never cleared). */
    bool isHolded = false;
    /** The wind may push the ball. */
    bool affectByWind = true;
    /** Strength of the dip and of the curve (from the player's skills on the first frame). */
    float dropRatio = 1;
    float spinRatio = 1;
    /** Where the ball was at the last kick. */
    eng::Vec3 startPos;
    /** Velocity change over the last physics step after the kick, and that step's length. */
    eng::Vec3 deltaVel;
    float deltaTime = 1;
    /** Physics layer "ground". */
    int groundLayer = 0;
    /** The ball touches something on the layer "ground". */
    bool grounded = false;

    /** Marks a kick: startPos = here, startTime = now. */
    void reset();
    /** The ball was just struck by kicker: it passes through his body for a moment (KICKER_PASS_SECONDS). */
    void passThroughKicker(eng::Object& kicker);
    /** The ball is passing through its kicker's body. */
    bool passingKicker() const { return !_passedKicker.empty(); }
    float startTime() const { return _startTime; }
    eng::Transform& myTrans() const { return transform(); }
    /** Downward acceleration in the current physics step: 11, more while the dip pulls, m/s². */
    float realGravity() const { return _realGravity; }
    float ballRadius() const { return _ballRadius; }
    /** Straight-line distance from where the ball was kicked. */
    float movedDis() const;
    /** The later moment the ball passes height y at the present gravity (one reused record). */
    const BallDropPoint& getDropPoint(float y);
    /** The dip test (see the class comment). */
    bool needDrop(const eng::Vec3& vel, const eng::Vec3& movedDis, const eng::Vec3& ballPos);
    eng::Rigidbody* rig() const { return _rig.get(); }

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionStay(const eng::Collision& c) override;
    void onCollisionExit(const eng::Collision& c) override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    void record(const char* sound, float volume);
    /** The kicker's colliders touch the ball again. */
    void endPassThrough();
    eng::Weak<eng::Rigidbody> _rig;
    float _ballRadius = 0.11f;
    eng::Weak<MovePredict> _predict;
    float _startTime = 0;
    eng::Vec3 _lastVel;
    eng::Plane _plane{eng::Vec3(0, 1, 0), eng::Vec3()};
    float _realGravity = 0;
    BallDropPoint _dropPoint;
    /** The kicker passed through and his colliders, and when the kick was. */
    eng::Weak<eng::Object> _kicker;
    std::vector<eng::Weak<eng::Collider>> _passedKicker;
    float _passStart = 0;
};
