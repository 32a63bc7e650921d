#pragma once
// The player's final skills and the kick ratios the kick scene uses.

#include "core/career/PlayerSkillVO.h"

class LeagueStatusVO;
class ItemConfProxy;

/**
 * Turns the skill points of a career and its equipped skill shoes (as world's catalogue describes
 * them) into final skills (0..100) and kick ratios. Read anew on every call; without a career (null)
 * the skills are 0.
 */
class SKillDataUtil {
public:
    /** Points a skill shoe adds before the player's own points. */
    static constexpr int SHOES_SKILL_BASE = 33;
    /** Share of a skill point that counts (single precision, halves rounded to even). */
    static constexpr float SKILL_POINT_WEIGHT = 0.67f;
    /** Highest final skill. */
    static constexpr int MAX_SKILL = 100;

    /** All five skills 0. */
    static const PlayerSkillVO& emptySKill();
    /** The final skills of career c; emptySKill without one. */
    static PlayerSkillVO finalSkill(const ItemConfProxy& items, const LeagueStatusVO* c);
    /** For each skill: 33 with c's matching skill shoes (else 0) + round(points x 0.67), at most 100. */
    static PlayerSkillVO getFinalSkill(const ItemConfProxy& items, const LeagueStatusVO* c,
                                       const PlayerSkillVO& skills);

    /** The kick's strength factor, 0.87..1. */
    static float powerRatio(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return static_cast<float>(finalSkill(items, c).power) / 100.0f * 0.13f + 0.87f;
    }
    /** The ball's curve factor, 0.65..1. */
    static float spinRatio(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return static_cast<float>(finalSkill(items, c).spin) / 100.0f * 0.35f + 0.65f;
    }
    /** The ball's dip factor, 0.3..1. */
    static float dropRatio(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return static_cast<float>(finalSkill(items, c).drop) / 100.0f * 0.7f + 0.3f;
    }
    /** The close-up ball's speed factor for volleys, 0..1. */
    static float vollyRatio(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return static_cast<float>(finalSkill(items, c).volly) / 100.0f;
    }
    /** The dribbling ability, 0..1. */
    static float dribbleRatio(const ItemConfProxy& items, const LeagueStatusVO* c) {
        return static_cast<float>(finalSkill(items, c).dribble) / 100.0f;
    }
};
