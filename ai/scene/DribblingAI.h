#pragma once
// The user's kicker on a dribble level: he runs a zig-zag path of nodes with
// the ball at his feet. Some nodes carry a defender, who runs in as the
// kicker sets off towards him; there the run pauses for the timing slider
// (DSlider). A won duel sends the kicker past with a burst (a hop over a
// sliding defender when the burst goes nearly straight on); a lost one
// knocks the ball loose and ends the attempt; reaching the last node wins it.
// The path and the defenders come from the chance's repeatable random
// source, so a retried chance lays them out the same way.

#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/Randomor.h"

#include <optional>
#include <vector>

class DefendDribblingAI;

/** The kicker of a dribble duel. */
class DribblingAI : public BaseAI {
public:
    /** Share of the normal segment time a burst after a won duel takes. */
    static constexpr float BURST_TIME = 0.75f;
    /** A burst within this angle (degrees) of the body's facing past a sliding defender is a hop. */
    static constexpr float HOP_ANGLE = 15;
    /** Rising speeds of the body's hop and of the ball with it, m/s. */
    static constexpr float HOP_SPEED = 3.0f, HOP_BALL_SPEED = 3.5f;
    /** Downward acceleration of the hop, m/s² (the heights move at twice the speed). */
    static constexpr float HOP_FALL = 19.6f;
    /** Share of the ball's vertical speed a bounce keeps; a slower bounce stops, m/s. */
    static constexpr float BALL_BOUNCE = 0.8f, BALL_STOP = 0.01f;
    /** Time to turn onto a new segment, s. */
    static constexpr float TURN_TIME = 0.05f;
    /** Roll of the ball, degrees per second at full share; least share past a slider and otherwise. */
    static constexpr float ROLL_SPEED = 800, ROLL_SLIDE = 0.7f, ROLL_PLAIN = 0.3f;
    /** A defender waits this much farther from his node when he slides. */
    static constexpr float SLIDE_OFFSET_SCALE = 1.3f;
    /** Chance that a defender slides (never two in a row). */
    static constexpr float SLIDE_CHANCE = 0.5f;
    /** A defender stands this far beyond his node's side point in z, m. */
    static constexpr float DEFENDER_Z = 0.35f;
    /** Speeds after the end: the winner runs on and rolls the ball, the loser stumbles on (× speed). */
    static constexpr float WIN_BODY_SPEED = 5, WIN_BALL_SPEED = 4, LOSE_BODY_SCALE = 1.8f;
    /** Speed range of the ball knocked loose, m/s, and its spread off the line from the defender, degrees. */
    static constexpr float LOOSE_MIN = 3, LOOSE_MAX = 4.5f, LOOSE_SPREAD = 30;
    /** Each won duel raises the sound's pitch this much. */
    static constexpr float PITCH_STEP = 0.1f;

    /** Width of the slider's good zone and its slow-down inside it (written by the abilities). */
    float dSliderGoodRatio = 0.1f;
    float dSliderSlowRatio = 0.5f;
    std::vector<eng::Vec3> path;
    /** Running speed, m/s; the ball runs ballOffset (m) ahead of the body; a defender waits
     *  defenderOffset (m) aside of his node; maxDis (m) is the base length of a segment. */
    float speed = 4, ballOffset = 0.5f, defenderOffset = 1.2f, maxDis = 6;
    int defenderNum = 3;
    float _ballTall = 0.11f;
    std::optional<Randomor> _randomor;
    eng::Tween _tween;
    int _index = 0;
    eng::Vec3 _targetBallPos;
    int _passedNum = 0;
    /** The body of the defender of the node being run to, or none. */
    eng::Weak<eng::Object> _currentDefender;
    float spdYBall = 0, spdYPlayer = 0;
    int sucessTime = 0;
    std::vector<int> defenderDexArr;
    /** The defenders' bodies, in the order of defenderDexArr. */
    std::vector<eng::Weak<eng::Object>> defenders;
    int _useSlideTacleDex = -2;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    /** The effect of a won duel. */
    virtual void showHitBallEffect();

    void initDenfenderDex(int nodeNum);
    /** The zig-zag of nodes from start inside the view (start first). */
    std::vector<eng::Vec3> getPath(const eng::Vec3& start, int nodeNum);
    void createDefenders();
    void startMove();
    void moveToNextNode();
    void onMoveUpdate(float fraction);
    void onNodeReach();
    void createDSlider();
    void onSucess();
    void onLose();
    bool isDefenderNode(int node) const;
    /** The body of the defender of a node, if any. */
    eng::Object* defenderAt(int node) const;

    /** Direction of the one straight run when no node fits inside the view: towards the goal. */
    static eng::Vec3 straightRunDir(const eng::Vec3& start);

private:
    eng::Routine waitAndStart();
    /** Takes the ball out of play: kinematic, colliding with the ground only, no wind. */
    void takeBall();
    bool _ballTaken = false;
    /** The current defender slides (read before it changes). */
    bool _currentSlides = false;
    bool _ended = false;
};
