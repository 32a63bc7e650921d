/*
 * Builds a pass chance in the constructor: ball, then team-mates, then opponents, each drawn from
 * the grid cells that pass the rules against what is already placed. The ball's cell and offsetZ
 * steer the team-mate zone, and the sorted team-mate list steers the opponents, so the steps can't
 * be swapped. Draws made through draw() use up the seeded list one after another, which means an
 * added, removed or moved draw changes every later one for the same seed. The lane point in
 * isBlockPass comes from the engine's general generator instead.
 */
#include "kickscene/placement/PlayerPosForPass.h"

#include "engine/core/Random.h"
#include "engine/math/Vector.h"

#include "kickscene/LevelData.h"
#include "kickscene/placement/PlacementDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using placement::filter;

namespace {

/** The team-mate zone (nearest, farthest row ratio) of a difficulty before offsetZ. */
void zoneOf(int diff, float& zoneMin, float& zoneMax) {
    switch (diff) {
        case 1:
            zoneMin = 0.42f;
            zoneMax = 0.5f;
            break;
        case 2:
            zoneMin = 0.32f;
            zoneMax = 0.45f;
            break;
        case 3:
            zoneMin = 0.2f;
            zoneMax = 0.34f;
            break;
        default:
            zoneMin = 0.3f;
            zoneMax = 0.6f;
            break;
    }
}

}  // namespace

PlayerPosForPass::PlayerPosForPass(int friendNum, int enemeyNum, LevelData& data, int difficulty, int chanceSeed)
    : _difficulty(difficulty), _randomor(std::abs(chanceSeed)) {
    // The seed is taken without its sign, so 7 and -7 start the same list.
    initGrids();
    setBallPos();
    setFriends(friendNum);
    setEnemeys(enemeyNum);
    assignData(data);
}

void PlayerPosForPass::initGrids() {
    grids = PosGrid::makeGrid(minX, maxX, minZ, maxZ, numW, numH);
}

const PosGrid& PlayerPosForPass::draw(const std::vector<PosGrid>& from) {
    // The list must not be empty. The result refers into from, so callers copy it while that list
    // is still alive.
    return from[static_cast<size_t>(_randomor.Range(0, static_cast<int>(from.size())))];
}

// The outputs come maximum first, the reverse of zoneOf. offsetZ is 0 until setBallPos has run;
// after it, difficulty 1 gives 0.37 to 0.45, difficulty 2 gives 0.27 to 0.4, and difficulty 3
// keeps 0.2 to 0.34.
void PlayerPosForPass::getZoneForFriends(int diff, float& outMaxZ, float& outMinZ) const {
    float lo = 0, hi = 0;
    zoneOf(diff, lo, hi);
    outMaxZ = hi - offsetZ;
    outMinZ = lo - offsetZ;
}

void PlayerPosForPass::setBallPos() {
    const float ballZ = (_difficulty == 1 || _difficulty == 2) ? 0.6f : 0.65f;
    // On difficulty 1 and 2 the ball's band starts 0.05 nearer the goal, and offsetZ moves the
    // team-mate zone by the same amount to keep the gap between them.
    offsetZ = 0.65f - ballZ;
    // The band is 0.15 deep and rows are about 0.03 apart, so it spans several rows and draw gets
    // a non-empty list.
    std::vector<PosGrid> c = filter(grids, [ballZ](const PosGrid& g) {
        return g.pos.z >= ballZ && g.pos.z <= ballZ + 0.15f && std::abs(g.pos.x) <= 0.6f;
    });
    bGrid = draw(c);
}

// ---- Team-mates.

bool PlayerPosForPass::isFriendInZone(const PosGrid& g) const {
    float lo = 0, hi = 0;
    zoneOf(_difficulty, lo, hi);
    return g.pos.z >= lo - offsetZ && g.pos.z <= hi - offsetZ;
}

bool PlayerPosForPass::isFriendFarToBallSimple(const PosGrid& g) const {
    if (g.z > bGrid.z) return false;
    // The first team-mate may not share the ball's half of the pitch, which makes the first pass a
    // crossing one. Once one is placed, the others may stand on either side.
    if (friendGrids.empty() && ((g.pos.x > 0 && bGrid.pos.x > 0) || (g.pos.x < 0 && bGrid.pos.x < 0))) return false;
    const float d = PosGrid::distance(g, bGrid);
    // With 22 rows the distance must lie between 6.6 and 19.8.
    return d >= static_cast<float>(numH) * 0.3f && d <= static_cast<float>(numH) * 0.9f;
}

bool PlayerPosForPass::isFrendFarToOtherPlayers(const PosGrid& g) const {
    for (const PosGrid& f : friendGrids)
        if (PosGrid::distance(g, f) <= 8) return false;
    return true;
}

bool PlayerPosForPass::isFriendXNotTooBig(const PosGrid& g, int friendNum) const {
    // The width limit applies only to a lone team-mate; with two, either may stand wider.
    return friendNum != 1 || std::abs(g.pos.x) <= 0.6f;
}

void PlayerPosForPass::setFriends(int friendNum) {
    for (int i = 0; i < friendNum; ++i) {
        std::vector<PosGrid> c = filter(grids, [this, friendNum](const PosGrid& g) {
            return isFriendInZone(g) && isFriendFarToBallSimple(g) && isFrendFarToOtherPlayers(g) &&
                   isFriendXNotTooBig(g, friendNum);
        });
        // The fallback drops the zone, the spacing and the width limit, and keeps only the rule
        // relative to the ball. If that is empty too, this team-mate is left out.
        if (c.empty()) c = filter(grids, [this](const PosGrid& g) { return isFriendFarToBallSimple(g); });
        if (c.empty()) continue;
        friendGrids.push_back(draw(c));
    }
    // The farthest comes first because isStandNearBall and isBlockPass read the front entry as the
    // pass target.
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [this](const PosGrid& a, const PosGrid& b) {
        return PosGrid::distance(a, bGrid) > PosGrid::distance(b, bGrid);
    });
}

// ---- Opponents.

bool PlayerPosForPass::isEnemeyFarToBall(const PosGrid& g) const {
    // Opponents may stand up to two rows farther from the goal than the ball.
    return g.z < bGrid.z + 3 && PosGrid::distance(g, bGrid) >= 5;
}

bool PlayerPosForPass::isEnemeyFarToOtherPlayers(const PosGrid& g) const {
    const float friendGap = _difficulty == 1 ? 5.0f : 4.0f;
    float nearest = PosGrid::distance(g, bGrid);
    for (const PosGrid& f : friendGrids) {
        float d = PosGrid::distance(g, f);
        if (d <= friendGap) return false;
        nearest = std::min(nearest, d);
    }
    // nearest covers the ball and every team-mate, so a cell more than about 6.67 from all of them
    // is refused and no opponent stands out of play.
    if (nearest > static_cast<float>(numW) / 3.0f) return false;
    for (const PosGrid& e : enemeyGrids)
        if (PosGrid::distance(g, e) <= 3) return false;
    return true;
}

bool PlayerPosForPass::isStandNearBall(const PosGrid& g) const {
    if (friendGrids.empty()) return false;
    const PosGrid& m = friendGrids.front();
    eng::Vec2 toMate(static_cast<float>(m.x - bGrid.x), static_cast<float>(m.z - bGrid.z));
    eng::Vec2 toCell(static_cast<float>(g.x - bGrid.x), static_cast<float>(g.z - bGrid.z));
    float lm = toMate.magnitude(), lc = toCell.magnitude();
    // A zero length has no direction and would divide by zero below.
    if (lm <= 0 || lc <= 0) return false;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float cosA = std::clamp(eng::Vec2::dot(toMate, toCell) / (lm * lc), -1.0f, 1.0f);
    float angle = std::acos(cosA) * 57.29578f;
    // On difficulty 1 the presser stays at least 20 degrees off the direct line to the main
    // team-mate. For example, a team-mate at offset (0, -10) and a cell at (4, -4) give 45 degrees
    // at distance 5.66, which passes.
    float lo = _difficulty == 1 ? 20.0f : 0.0f;
    return angle >= lo && angle <= 80 && PosGrid::distance(g, bGrid) <= 6;
}

PosGrid PlayerPosForPass::lerp(const PosGrid& p1, const PosGrid& p2, float value) {
    float cx = static_cast<float>(p1.x) + static_cast<float>(p2.x - p1.x) * value;
    float cz = static_cast<float>(p1.z) + static_cast<float>(p2.z - p1.z) * value;
    // Halves round to the even number in the default rounding mode. Cells (4, 5) and (10, 17)
    // blended at 0.5 give column 7, row 11, index 7 + 11 * 20 = 227.
    int col = static_cast<int>(std::nearbyint(cx)), row = static_cast<int>(std::nearbyint(cz));
    int index = col + row * numW;
    // The column is tested by itself because one outside 0 to 19 could still give a valid index,
    // but in a neighbouring row.
    if (col >= 0 && col < numW && index >= 0 && index < static_cast<int>(grids.size()))
        return grids[static_cast<size_t>(index)];
    std::vector<PosGrid> c =
        filter(grids, [this](const PosGrid& g) { return isEnemeyFarToBall(g) && isEnemeyFarToOtherPlayers(g); });
    return c.empty() ? bGrid : draw(c);
}

bool PlayerPosForPass::isBlockPass(const PosGrid& g) {
    if (friendGrids.empty()) return false;
    const PosGrid& m = friendGrids.front();
    float f = 0.5f;
    switch (_difficulty) {
        case 1:
            f = eng::Random::range(0.5f, 0.6f);
            break;
        case 2:
            f = eng::Random::range(0.4f, 0.5f);
            break;
        case 3:
            f = eng::Random::range(0.3f, 0.4f);
            break;
        default:
            break;
    }
    // The blend runs from the team-mate to the ball, so a smaller f lies closer to the receiver:
    // 0.3 to 0.4 on difficulty 3, 0.5 to 0.6 on difficulty 1. Used in a filter, each cell is
    // compared with its own fresh point, which blurs the edge of the allowed area.
    PosGrid l = lerp(m, bGrid, f);
    return PosGrid::distance(g, l) <= 4 && m.z < g.z;
}

bool PlayerPosForPass::isStandLeftOrRight(const PosGrid& g) const {
    bool anyLeft = false, anyRight = false;
    for (const PosGrid& e : enemeyGrids) {
        if (e.x < bGrid.x) anyLeft = true;
        if (e.x > bGrid.x) anyRight = true;
    }
    // With no opponents at all this returns first, so front() below is reached only when both
    // sides already have one. Then the half of the pitch opposite the first opponent is chosen.
    if (!anyLeft) return g.x < bGrid.x;
    if (!anyRight) return g.x > bGrid.x;
    return enemeyGrids.front().pos.x <= 0 ? g.pos.x > 0 : g.pos.x <= 0;
}

void PlayerPosForPass::setEnemeys(int enemeyNum) {
    for (int k = 0; k < enemeyNum; ++k) {
        // As team-mates and opponents are checked in good, the role for attempt k only picks among
        // cells that are already allowed. An empty role list falls back to good, and an empty good
        // skips this opponent.
        const std::vector<PosGrid> good =
            filter(grids, [this](const PosGrid& g) { return isEnemeyFarToBall(g) && isEnemeyFarToOtherPlayers(g); });
        std::vector<PosGrid> preferred;
        if (k == 0)
            preferred = filter(good, [this](const PosGrid& g) { return isStandNearBall(g); });
        else if (k == 1 || k == 2)
            preferred = filter(good, [this](const PosGrid& g) { return isBlockPass(g); });
        else if (k == 3)
            preferred = filter(good, [this](const PosGrid& g) { return isStandLeftOrRight(g); });
        const std::vector<PosGrid>& list = preferred.empty() ? good : preferred;
        if (!list.empty()) enemeyGrids.push_back(draw(list));
    }
}

void PlayerPosForPass::assignData(LevelData& data) const {
    data.ballPos = bGrid.pos;
    for (const PosGrid& f : friendGrids) data.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) data.enemeys.push_back(e.pos);
}
