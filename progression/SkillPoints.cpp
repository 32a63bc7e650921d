/*
 * Works out unspent skill points from level and skill totals, and spends them one at a time on the
 * career record. Free points are not stored but derived on each call, so raising a skill is itself
 * what uses the point up.
 */
#include "progression/SkillPoints.h"

#include "core/GameConfig.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"

#include <algorithm>

namespace {

// Serves both const and mutable careers: value gets a pointer to read through, add one to write
// through, and an unknown index gives null.
template <class Career>
auto* skillOf(Career& c, int dex) {
    switch (dex) {
        case 0:
            return &c.skill.power;
        case 1:
            return &c.skill.spin;
        case 2:
            return &c.skill.drop;
        case 3:
            return &c.skill.volly;
        case 4:
            return &c.skill.dribble;
        default:
            return static_cast<decltype(&c.skill.power)>(nullptr);
    }
}

}  // namespace

int SkillPoints::freePoints(const LeagueStatusVO& career) {
    // At level 5 with skills totalling 10 this is 5 - 1 - 2 = 2.
    return ExpUtil::getLevel(career.exp) - 1 - career.skill.total() / 5;
}

bool SkillPoints::allFull(const LeagueStatusVO& career) {
    const PlayerSkillVO& s = career.skill;
    const int top = GameConfig::SKILL_TOP_VALUE;
    return s.power >= top && s.spin >= top && s.drop >= top && s.volly >= top && s.dribble >= top;
}

int SkillPoints::value(const LeagueStatusVO& career, int dex) {
    const int* v = skillOf(career, dex);
    return v ? *v : 0;
}

SkillPoints::Result SkillPoints::add(LeagueStatusVO& career, int dex) {
    Result r;
    r.value = value(career, dex);
    if (freePoints(career) <= 0) return r;
    int* v = skillOf(career, dex);
    if (!v || *v >= TOP) {
        r.outcome = Outcome::AtTop;
        return r;
    }
    *v = std::min(TOP, *v + STEP);
    // Steps through 0 to 4 and wraps, whichever skill was raised: 3 becomes 4, 4 becomes 0.
    career.lastAddSKillDex = career.lastAddSKillDex + 1 > 4 ? 0 : career.lastAddSKillDex + 1;
    r.outcome = Outcome::Added;
    r.value = *v;
    return r;
}
