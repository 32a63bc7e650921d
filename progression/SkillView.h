#pragma once
// The skills screen opened from the more menu. Until it comes the button brings the menu back.

/** The skills screen ("ui/league/SkillView"). */
class SkillView {
public:
    /** Not in this build yet: logged, nothing opens, null. */
    static SkillView* create(bool backToMoreView);
};
