#include "simulation/StatisticsUtil.h"

#include "core/career/CookieForLeague.h"
#include "progression/ExpUtil.h"

int StatisticsUtil::enableSkills() {
    const auto& data = CookieForLeague::currentLeagueData();
    if (!data) return 0;
    return ExpUtil::getLevel(data->exp) - 1 - data->skill.total() / 5;
}
