#pragma once
// Builds "KickScene": the session, the look-ups, the stadium, the ball, the
// keeper, the five gameplay cameras with their lights, the set-up and the
// outcome checker. Also registers the kick scene's templates (bodies,
// mannequin figures, shadows).

namespace eng {
class Object;
}
struct AttemptSession;

/** The kick scene's builder. */
class KickSceneBuilder {
public:
    // The ball (the game's own numbers; see docs/kick-scene.md, "The ball").
    /** Radius of the ball, m (a size-5 football). */
    static constexpr float BALL_RADIUS = 0.11f;
    /** Mass of the ball, kg: the kick's impulse divided by it gives the launch speed. */
    static constexpr float BALL_MASS = 0.011f;
    /** Air drag of the ball, 1/s. */
    static constexpr float BALL_DRAG = 0.05f;
    /** Spin decay of the ball, 1/s. */
    static constexpr float BALL_ANGULAR_DRAG = 0.05f;
    /** Bounce of the ball's surface (averaged with what it hits). */
    static constexpr float BALL_BOUNCE = 0.7f;
    /** Friction of the ball, taken as the smaller of the two surfaces': the grass's hold on a
     *  rolling ball is the model's 0.5 % per step, so the solver's friction stays out of it. */
    static constexpr float BALL_FRICTION = 0.02f;

    // The cameras.
    /** Half the view height of the forward, side and corner cameras, m (the corner view must hold
     *  the whole width from the touchline to the far post). */
    static constexpr float FORWARD_SIZE = 11.5f, SIDE_SIZE = 12.0f, CORNER_SIZE = 14.0f;
    /** How far each camera looks down, degrees. */
    static constexpr float FORWARD_PITCH = 32.0f, SIDE_PITCH = 35.0f, CORNER_PITCH = 40.0f;
    /** The forward camera's view ends this far beyond the goal line, m. */
    static constexpr float FORWARD_BEYOND_GOAL = 12.0f;

    static void registerTemplates();
    /** Builds the scene's objects (called by the "KickScene" builder) for the session of attempts the scene
     *  plays, the one the launch put in place: the scene's GameSession and its look-ups hold it (a replay
     *  scene, which keeps no GameSession of its own, through the look-ups). */
    static void build(AttemptSession& session);

    static eng::Object* buildBall();
};
