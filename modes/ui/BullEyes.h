#pragma once
// The six target slots of the goal and the choice of the one shown. Every
// training attempt hangs one target; a career league chance hangs one only
// when the player's shoes carry the bull's-eye buff, once per match, for a
// shot or a free kick. The slot is chosen on the side away from the keeper.
//
// The replay player shows a recorded target with setABullEyeForReplay (at
// the recorded world position, with no hit test) and plays its hit with
// showHitEffectForReplay; the recorder reads the shown target's position
// from BullEyes::instance->visibleBullEye when a recording starts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>

struct LevelData;

/** The targets' holder on the goal (children "1" to "6" are the slots). */
class BullEyes : public eng::Component {
public:
    static constexpr int SLOTS = 6;
    /** The current holder, null when none. */
    static inline eng::Weak<BullEyes> instance;
    /** The slot object shown, or null. */
    eng::Weak<eng::Object> visibleBullEye;
    /** Uniform scale of a shown target. */
    float _scaleForLeague = 1.6f;

    /** The slot object "1".."6", or null. */
    eng::Object* slot(int i) const;
    /** A slot from 1 to 6; with a keeper from the half away from him (4..6 when he stands at
     *  x > the goal's centre, else 1..3). */
    int chooseSlot() const;
    /** Why a career chance shows no target, or empty when it shows one (the level's flag, the shoe
     *  buff, a cup or event match, a target already shown in this match, the kind of kick). */
    static std::string leagueRefusal(const LevelData& d);

    /** Shows one target in a training attempt. */
    void setBullEyeForAcademy();
    /** The variant with a growing-then-shrinking target placed at random (no caller). */
    void setBullEyeForAcademy2();
    /** Shows one target in a career chance when the rules allow it, else hides the holder. */
    void setBullEyeForLeague();

    /** Shows slot "1" at a world position with its hit test off, scale 1.6; it becomes
     *  visibleBullEye. For the replay player. */
    eng::Object* setABullEyeForReplay(const eng::Vec3& pos);
    /** Plays the visible target's hit effect and hides it. For the replay player. */
    void showHitEffectForReplay();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /** Shows slot i alone at the shown scale; it becomes visibleBullEye. */
    eng::Object* showOnly(int i);
};
