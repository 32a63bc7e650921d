/*
 * Plans a live match's chances in two stages that the caller joins. Team strengths become a chance
 * count for each side, and those counts become a list of events that is built by repeated
 * insertion and timed last. The boost from the shoes is a separate 0 or 1 and is not added to the
 * counts here. The class keeps no state, but each random draw moves the engine generator on, so
 * changing the order of draws changes the match a given seed produces.
 */
#include "simulation/AssignEvents.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "core/career/ShoesBuff.h"
#include "core/data/TeamsConfigProxy.h"

#include <algorithm>
#include <cmath>

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
int AssignEvents::roundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// With strengths 80 and 60 in a later season the ratio is 0.75, so b is drawn as 3 or 4; b = 4
// gives the user 8 chances and the opponent 3. In the first season both gain 28, the ratio becomes
// 88 / 108, about 0.81, and b stays 3. The raise thus pulls uneven teams towards each other.
void AssignEvents::setTeamChances(const World& world, const LeagueStatusVO* career, int myTeam, int enemeyTeam, int,
                                  int, int& myChance, int& oppChance) {
    TeamVOPtr me = world.teams.getTeamVOByID(myTeam, career);
    TeamVOPtr opp = world.teams.getTeamVOByID(enemeyTeam, career);
    float A = me ? me->ability : 0, B = opp ? opp->ability : 0;
    const int season = career ? career->season : 1, round = career ? career->round : 1;
    if (season == 1) {
        const float raise = (A + B) / 5;
        A += raise;
        B += raise;
    }
    float ratio = 1;
    // Guards the division: without a strength for the user's team the ratio stays 1.
    if (A > 0) {
        ratio = B / A;
    } else {
        eng::Log::warn("chance counts without the strength of team " + std::to_string(myTeam) +
                       "; the sides count as equal");
    }
    int b = BASE_CHANCES;
    if (ratio >= STRONGER_RATIO)
        b = eng::Random::range(2, 4);
    else if (ratio <= WEAKER_RATIO)
        b = eng::Random::range(3, 5);
    if (season == 1 && round <= EARLY_ROUNDS && b < BASE_CHANCES) b = BASE_CHANCES;
    myChance = 2 * b;
    // b is at least 2 here, so the upper bound b - 1 never falls below the lower bound 1, which
    // std::clamp requires.
    oppChance = std::clamp(roundHalfEven(ratio * static_cast<float>(b)), 1, A > B ? b - 1 : b);
}

int AssignEvents::getExtraChance(const World& world, const LeagueStatusVO* career) {
    return ShoesBuff::attackBoost(world.items(), career) ? 1 : 0;
}

bool AssignEvents::isShootChance(const std::vector<KickEvent>& list, int dex) {
    return dex >= 0 && dex < static_cast<int>(list.size()) && list[dex].isShootChance;
}

bool AssignEvents::isOppotChance(const std::vector<KickEvent>& list, int dex) {
    return dex >= 0 && dex < static_cast<int>(list.size()) && !list[dex].isMyTeamEvent;
}

bool AssignEvents::bothShoot(const std::vector<KickEvent>& list, int a, int b) {
    return isShootChance(list, a) && isShootChance(list, b);
}

bool AssignEvents::bothOpp(const std::vector<KickEvent>& list, int a, int b) {
    return isOppotChance(list, a) && isOppotChance(list, b);
}

// The upper bound of the draw is exclusive, so the list must not be empty; the place finders add 0
// for that reason.
int AssignEvents::pick(const std::vector<int>& candidates) {
    return candidates[eng::Random::range(0, static_cast<int>(candidates.size()))];
}

// A longer run yields several places: four pass and dribble chances in a row give 2, 3 and 4.
std::vector<int> AssignEvents::getMustShootIndex(const std::vector<KickEvent>& list) {
    std::vector<int> out;
    int run = 0;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        run = list[i].isShootChance ? 0 : run + 1;
        if (run >= 2) out.push_back(i + 1);
    }
    return out;
}

// The pairs are read from the list before the insert, and indexes outside it count as no shot, so
// the ends need no special case. The last test also refuses the place one entry ahead of a pair:
// with shots only at 1 and 2 of five entries, just 4 and 5 remain.
std::vector<int> AssignEvents::getNoContinus3Dex(const std::vector<KickEvent>& list) {
    std::vector<int> out;
    const int n = static_cast<int>(list.size());
    for (int p = 0; p <= n; ++p)
        if (!bothShoot(list, p - 1, p) && !bothShoot(list, p, p + 1) && !bothShoot(list, p - 2, p - 1) &&
            !bothShoot(list, p + 1, p + 2))
            out.push_back(p);
    if (out.empty()) out.push_back(0);
    return out;
}

std::vector<int> AssignEvents::getNoContinus3DexForOppo(const std::vector<KickEvent>& list, int oppDex) {
    std::vector<int> out;
    const int n = static_cast<int>(list.size());
    // For the first opponent chance, six entries leave places 4 and 5; five entries round 2.5 to 2
    // and leave 3 and 4.
    const int half = roundHalfEven(static_cast<float>(n) / 2);
    for (int p = 0; p <= n - 1; ++p) {
        if (oppDex == 0 && p <= half) continue;
        if (!bothOpp(list, p - 1, p) && !bothOpp(list, p, p + 1) && !bothOpp(list, p - 2, p - 1) &&
            !bothOpp(list, p + 1, p + 2))
            out.push_back(p);
    }
    if (out.empty()) out.push_back(0);
    return out;
}

std::vector<KickEvent> AssignEvents::getEvents(int myChanceNum, int oppChanceNum) {
    std::vector<KickEvent> list;
    const int k = myChanceNum / 2;
    if (k > 0) {
        for (int i = 0; i < k; ++i) list.push_back({0, true, false});
        for (int i = 0; i < k; ++i) {
            // Each insert shifts the entries behind it, so the places are worked out afresh for
            // every shot. The looser rule is asked only when no run of two or more is found.
            std::vector<int> at = getMustShootIndex(list);
            if (at.empty()) at = getNoContinus3Dex(list);
            list.insert(list.begin() + pick(at), KickEvent{0, true, true});
        }
    }
    // An odd count ends on a shot. It is added before the opponent's chances, which go in front of
    // an existing entry and so leave it last.
    if (myChanceNum % 2 == 1) list.push_back({0, true, true});
    for (int oppDex = 0; oppDex < oppChanceNum; ++oppDex)
        list.insert(list.begin() + pick(getNoContinus3DexForOppo(list, oppDex)), KickEvent{0, false, false});
    assignTime(list);
    return list;
}

void AssignEvents::assignTime(std::vector<KickEvent>& list) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    int h = 1;
    // Nine entries put 3 or 4 in the first half. The clamp leaves at least one entry for each
    // half.
    if (n > 1) h = std::clamp(n / 2 + eng::Random::range(-1, 1), 1, n - 1);
    std::vector<int> first = getTimeList(FIRST_HALF_MIN, FIRST_HALF_MAX, h);
    std::vector<int> second = getTimeList(SECOND_HALF_MIN, SECOND_HALF_MAX, n - h);
    for (int i = 0; i < n; ++i) {
        const std::vector<int>& src = i < h ? first : second;
        const int j = i < h ? i : i - h;
        list[i].time = j < static_cast<int>(src.size()) ? src[j] : 0;
    }
}

// Steps of at least 2 keep the first candidates from being neighbouring minutes. Even with steps
// of 3 throughout, the first half offers 14 of them (3, 6 .. 42), so the top-up matters only for
// larger counts. Drawn minutes are removed to avoid repeats, and a range shorter than num returns
// fewer.
std::vector<int> AssignEvents::getTimeList(int min, int max, int num) {
    std::vector<int> cand;
    for (int t = min; t <= max; t += eng::Random::range(2, 4)) cand.push_back(t);
    for (int t = min; static_cast<int>(cand.size()) < num && t <= max; ++t)
        if (std::find(cand.begin(), cand.end(), t) == cand.end()) cand.push_back(t);
    std::vector<int> out;
    while (static_cast<int>(out.size()) < num && !cand.empty()) {
        const int i = eng::Random::range(0, static_cast<int>(cand.size()));
        out.push_back(cand[i]);
        cand.erase(cand.begin() + i);
    }
    std::sort(out.begin(), out.end());
    return out;
}
