#pragma once
// One bull's-eye target (a slot of the goal, or a small dot of the curved-
// path hint). The ball's path between two physics steps is tested against
// the target's disc, so a full-power shot (0.6 m a step, far more than the
// target is deep) cannot fly through it unseen. A hit by a ball flying
// towards the goal counts one extra training goal; once the attempt is won
// the target pays its award, shows its effect and goes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include <array>
#include <string>

struct LevelData;

/** A target's hit shape, hit rules, award and effects. */
class BullEye : public eng::Component {
public:
    /** The rating words by tier: 0..2 plain, 3..4 middle, 5..6 top; each names "prefabs/" + word. */
    static inline const std::array<std::string, 7> effectNames = {"GreatEffect",    "GeniusEffect",    "AmazingEffect",
                                                                  "CrazyEffect",    "FantasticEffect", "EpicEffect",
                                                                  "WorldballEffect"};
    /** A ball path longer than this in one step is a placement, not a flight, m. */
    static constexpr float MAX_STEP_PATH = 3.0f;
    /** A step that ends further than this from where its starting velocity led met something, m. */
    static constexpr float DEFLECTED_BY = 0.02f;
    /** The recording's event type of a target hit in a career chance (its frame: the last recorded). */
    static constexpr int REPLAY_EVENT_HIT = 6;
    /** Seconds the hit effect lives. */
    static constexpr float HIT_EFFECT_SECONDS = 2.5f;

    /** The slot's height class in the goal: 1 low, 2 middle, 3 a top corner (set by the goal). */
    int height = 1;
    /** A dot of the curved-path hint: counts a goal at once, won or not. */
    bool canbeHitWhenNotGoal = false;
    /** The disc's radius and half its depth before scaling, m. */
    float radius = 0.3f;
    float halfDepth = 0.04f;
    /** The ball followed. */
    eng::Weak<eng::Object> _ball;
    /** AttemptSession::goalNum when the target started. */
    int _startGoalNum = 0;
    /** The award has been shown. */
    bool shownEffect = false;
    /** The hit effect's template. */
    std::string hitEffect = "prefabs/BullEyeHitEffect";
    /** The template of the floating count a dot shows when hit. */
    std::string lifeAddEffectPrefab = "prefabs/BullEyeAddNum";

    /** Whether a sphere of radius r moving in a straight line from a to b touches the solid disc of
     *  radius R and half-depth h centred at c with the unit normal n. */
    static bool sphereSweepTouchesDisc(const eng::Vec3& a, const eng::Vec3& b, float r, const eng::Vec3& c,
                                       const eng::Vec3& n, float R, float h);
    /** The world radius and half-depth (scaled with the target). */
    float worldRadius() const;
    float worldHalfDepth() const;
    /** The world box of the hit shape. */
    eng::Bounds bounds() const;
    /** Whether the ball (of radius r) moving from a to b touches this target. */
    bool pathTouches(const eng::Vec3& a, const eng::Vec3& b, float r) const;
    /** The ball's path over one physics step from a (moving at v) to b, as the sweep of a fast ball
     *  against solid colliders makes it: straight, or, when something turned it during the step, in
     *  to the surface it met and back out from there. Up to three points; touching this target, the
     *  leg that touched it gives the direction of travel. True when a leg touches it. */
    bool stepTouches(const eng::Vec3& a, const eng::Vec3& v, const eng::Vec3& b, float r, float dt, int ballLayer,
                     eng::Vec3& travel) const;

    /** The ball (tagged "ball") touched the target while moving by travel: the hit rules. */
    void onHit(eng::Object& other, const eng::Vec3& travel);
    /** The hit effect at the target, turned as its slot. */
    void showEffect();
    /** The rating tier (0 plain, 1 middle, 2 top) of a kick on a level from a slot height. */
    static int rateTier(const LevelData& level, eng::Vec2 touchPoint, int height);
    /** A rating word drawn within the tier of the current kick. */
    std::string getRateEffectName() const;
    /** Shows "prefabs/" + name at the world origin. */
    static void showRateEffect(const std::string& name);

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;

private:
    eng::Vec3 _lastBallPos, _lastBallVel;
    bool _haveLastPos = false;
};
