/*
 * Rates an event by its weaker side: both teams are looked up without a career, so a club the user
 * renamed still counts with its configured ability.
 */
#include "core/data/EventVO.h"

#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"

#include <algorithm>

int EventVO::suggestLv(const World& world) const {
    const TeamsConfigProxy& teams = world.teams;
    auto ability = [&](int id) {
        TeamVOPtr t = teams.getTeamVOByID(id, nullptr);
        return t ? t->clampledAblity() : 20.0f;
    };
    // Abilities 83 and 64 give m = 64, so level 25.
    const float m = std::min(ability(team1), ability(team2));
    if (m >= 80) return 35;
    if (m >= 70) return 30;
    if (m >= 60) return 25;
    if (m >= 50) return 20;
    if (m >= 40) return 15;
    return 10;
}
