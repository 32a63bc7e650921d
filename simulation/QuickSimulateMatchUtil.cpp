#include "simulation/QuickSimulateMatchUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/data/TeamsConfigProxy.h"

void QuickSimulateMatchUtil::initRandom() {
    randomInited = true;
    randomIndex = 0;
    randomList.clear();
    randomList.reserve(RANDOM_COUNT);
    for (int i = 0; i < RANDOM_COUNT; ++i) randomList.push_back(eng::Random::range(0.0f, 1.0f));
}

int QuickSimulateMatchUtil::getRandomValue(int iDown, int iUp) {
    if (!randomInited || randomList.empty()) {
        eng::Log::error("Random not inited");
        return iDown;
    }
    // The wrap comes before the read: after the last value the index rests at 300 until the next
    // call.
    if (randomIndex >= RANDOM_COUNT || randomIndex >= static_cast<int>(randomList.size())) randomIndex = 0;
    const float v = randomList[static_cast<size_t>(randomIndex)];
    ++randomIndex;
    return iDown + static_cast<int>(static_cast<float>(iUp - iDown) * v);
}

namespace {

float teamAbility(const TeamsConfigProxy& teams, int team) {
    TeamVOPtr vo = teams.getTeamVOByID(team, nullptr);
    if (!vo) {
        eng::Log::warn(eng::cat("quick simulation of an unknown team ", team));
        return 0;
    }
    return vo->ability;
}

}  // namespace

MatchResult QuickSimulateMatchUtil::getResult(const World& world, int team1, int team2, bool canDraw, bool isCup) {
    MatchResult r;
    r.team1 = team1;
    r.team2 = team2;
    const float a = teamAbility(world.teams, team1), b = teamAbility(world.teams, team2);
    const float s = (a + b) * STRENGTH_BASE;
    const float p1 = a + s, p2 = b + s;
    float w1 = p1, w2 = p2;
    if (p1 > p2)
        w1 = p1 + LEAD_WEIGHT * (p1 - p2);
    else if (p1 < p2)
        w2 = p2 + LEAD_WEIGHT * (p2 - p1);
    const float share = p1 / (p1 + p2);

    for (int i = 0; i < ATTACK_ROUNDS; ++i) {
        const bool home = static_cast<float>(getRandomValue(0, 100)) / 100.0f <= share;
        const float weight = home ? w1 : w2;
        if (static_cast<float>(getRandomValue(0, 100)) / 100.0f > weight / (w1 + w2)) continue;
        const int v = getRandomValue(0, 100);
        int scorer = -1, assister = -1;
        if (v >= 30) {
            scorer = v > 84 ? 1 : 0;
            assister = getRandomValue(0, 100) >= 70 ? 1 : 0;
        }
        int& goals = home ? r.team1Goals : r.team2Goals;
        const int lead = goals - (home ? r.team2Goals : r.team1Goals);
        bool refused = false;
        if (home && a <= LEAD_CAP_FACTOR * b && lead > 1)
            refused = true;
        else if (!home && a >= b / LEAD_CAP_FACTOR && lead > 1)
            refused = true;
        else if (lead >= 3 && getRandomValue(1, 7) < lead)
            refused = true;
        if (refused) continue;
        if (scorer >= 0) (home ? r.team1GoalPlayers : r.team2GoalPlayers).push_back(scorer);
        if (assister >= 0) (home ? r.team1AssitsPlayers : r.team2AssitsPlayers).push_back(assister);
        ++goals;
    }

    if (isCup) {
        if (p1 >= p2 + CUP_BONUS_GAP) ++r.team1Goals;
        if (p1 >= p2 + CUP_MALUS_GAP && r.team2Goals > 0) --r.team2Goals;
        if (p2 >= p1 + CUP_BONUS_GAP) ++r.team2Goals;
        if (p2 >= p1 + CUP_MALUS_GAP && r.team1Goals > 0) --r.team1Goals;
    }
    if (!canDraw && r.team1Goals == r.team2Goals) {
        if (p1 > p2) {
            ++r.team1Goals;
            r.team1GoalPlayers.push_back(0);
        } else {
            ++r.team2Goals;
            r.team2GoalPlayers.push_back(0);
        }
    }
    return r;
}
