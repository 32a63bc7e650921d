#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "simulation/StatisticsUtil.h"

int StatisticsUtil::enableSkills() {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return 0;
    return ExpUtil::getLevel(data->exp) - 1 - data->skill.total() / 5;
}

int StatisticsUtil::totalSkills() {
    const auto& data = CookieForLeague::currentLeagueData();
    return data ? data->skill.total() : 0;
}

bool StatisticsUtil::isSKillFull() {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return false;
    const PlayerSkillVO& s = data->skill;
    const int top = GameConfig::SKILL_TOP_VALUE;
    return s.power >= top && s.spin >= top && s.drop >= top && s.volly >= top && s.dribble >= top;
}
