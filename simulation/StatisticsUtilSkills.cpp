/*
 * Answers skill questions from the career's experience and five skill values.
 */
#include "core/GameConfig.h"
#include "core/career/ExpUtil.h"
#include "simulation/StatisticsUtil.h"

int StatisticsUtil::enableSkills(const LeagueStatusVO& career) {
    // Level 12 with a skill total of 34 gives 12 - 1 - 6 = 5; at 35 the division yields 7 and 4
    // remain.
    return ExpUtil::getLevel(career.exp) - 1 - career.skill.total() / 5;
}

int StatisticsUtil::totalSkills(const LeagueStatusVO& career) {
    return career.skill.total();
}

bool StatisticsUtil::isSKillFull(const LeagueStatusVO& career) {
    const PlayerSkillVO& s = career.skill;
    const int top = GameConfig::SKILL_TOP_VALUE;
    return s.power >= top && s.spin >= top && s.drop >= top && s.volly >= top && s.dribble >= top;
}
