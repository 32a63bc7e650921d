/*
 * Derives a team's playing strength, demanded player level and kit picture from its record, and
 * copies the record for a renamed club. The demanded level is a forced value if there is one;
 * otherwise the initial league is looked up in the world and its difficulty and size go to
 * levelForRank with the team's rank.
 */
#include "core/data/TeamVO.h"

#include "core/data/LeagueConfProxy.h"
#include "core/data/World.h"

#include <algorithm>
#include <cmath>

float TeamVO::clampledAblity() const {
    return std::clamp(ability, 20.0f, 99.0f);
}

int TeamVO::levelForRank(int difficulty, int abilityOrder, int teamNum) {
    float t = 0;
    // Also keeps the division below from dividing by zero.
    if (teamNum > 1)  // a one-team league has no spread: its team counts as the strongest
        t = std::clamp(static_cast<float>(abilityOrder - 1) / static_cast<float>(teamNum - 1), 0.0f, 1.0f);
    float level;
    if (difficulty == 3)
        level = 70.0f + (35.0f - 70.0f) * t;
    else if (difficulty == 2)
        level = 34.0f + (7.0f - 34.0f) * t;
    else
        return 1;
    // Rank 2 of 3 at difficulty 3 gives t = 0.5 and level 52.5, which becomes 52.
    return static_cast<int>(std::nearbyint(level));  // default rounding: halves to even
}

int TeamVO::needPlayerLevel(const World& world) const {
    if (forceNeedPlayerLevel > 0) return forceNeedPlayerLevel;
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(initLeagueIndex);
    if (!league) return 1;
    return levelForRank(league->difficulty, abilityOrder, league->teamNum);
}

std::string TeamVO::kitIcon() const {
    return "kits/" + std::to_string(kit);
}

std::shared_ptr<TeamVO> TeamVO::clone() const {
    auto c = std::make_shared<TeamVO>();
    c->id = id;
    c->nick = nick;
    c->ability = ability;
    c->abilityOrder = abilityOrder;
    c->forceNeedPlayerLevel = forceNeedPlayerLevel;
    c->star = star;
    c->kit = kit;
    c->nationID = nationID;
    c->initLeagueIndex = initLeagueIndex;
    c->attackPlayers = attackPlayers;
    c->middlePlayers = middlePlayers;
    return c;
}
