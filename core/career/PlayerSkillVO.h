#pragma once
// The player's five skills.

/** Skill points of the five kick skills. */
struct PlayerSkillVO {
    int power = 0;
    int spin = 0;
    int drop = 0;
    int volly = 0;
    int dribble = 0;

    int total() const { return power + spin + dribble + volly + drop; }
    PlayerSkillVO clone() const { return *this; }

    bool operator==(const PlayerSkillVO&) const = default;
};
