/*
 * Fills a shot chance from the constructor: the ball's cell is drawn by kind, then team-mates,
 * then opponents, and the result goes into LevelData. Each step filters the grid against bGrid and
 * the lists filled so far, so the steps depend on their order. Opponents take on roles one by one,
 * such as holding the line, blocking the shot or cutting a pass, and the easy mode replaces those
 * roles with positions off the shot. The ball kind BALL_DIS_GT places the ball alone. A person
 * with no fitting cell is skipped, not forced in.
 */
#include "kickscene/placement/PlayerPosForShoot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "kickscene/LevelData.h"
#include "kickscene/placement/PlacementDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using placement::drawOne;
using placement::filter;

PlayerPosForShoot::PlayerPosForShoot(int friendNum, int enemeyNum, LevelData& data, int ballPosType, int difficulty,
                                     bool easySHot)
    : _friendNum(friendNum), _ballPosType(ballPosType), easyShot(easySHot), _difficulty(difficulty) {
    initGrids();
    setBallPos();
    setFriends(friendNum);
    setEnemeys(enemeyNum);
    assignData(data);
}

void PlayerPosForShoot::initGrids() {
    grids = PosGrid::makeGrid(minX, maxX, minZ, maxZ, numW, numH);
}

bool PlayerPosForShoot::isNearBall(const PosGrid& g) const {
    return PosGrid::distance(g, bGrid) <= 6;
}

void PlayerPosForShoot::setBallPos() {
    // The shared area for every kind except BALL_DIS_GT; the cases below narrow it further.
    const std::vector<PosGrid> base =
        filter(grids, [](const PosGrid& g) { return std::abs(g.pos.x) <= 0.7f && g.pos.z > 0.25f && g.pos.z <= 0.7f; });
    // Without team-mates a far ball stops at 0.6 instead of 0.7, which limits the longest solo
    // shot.
    const float farLimit = _friendNum >= 1 ? 0.7f : 0.6f;
    std::vector<PosGrid> candidates;
    switch (_ballPosType) {
        case BALL_DIS_RANDOM:
            // With team-mates the ball may lie out to 0.7, as it can be passed; a lone shooter
            // gets at most 0.57 on difficulty 3 and 0.47 below it.
            if (_friendNum > 0)
                candidates = filter(base, [](const PosGrid& g) { return g.pos.z >= 0.28f; });
            else if (_difficulty >= 3)
                candidates = filter(base, [](const PosGrid& g) { return g.pos.z >= 0.28f && g.pos.z <= 0.57f; });
            else
                candidates = filter(base, [](const PosGrid& g) { return g.pos.z >= 0.27f && g.pos.z <= 0.47f; });
            break;
        case BALL_DIS_NEAR:
            candidates = filter(base, [](const PosGrid& g) { return g.pos.z <= 0.4f && std::abs(g.pos.x) <= 0.5f; });
            break;
        case BALL_DIS_FAR:
            candidates = filter(base, [farLimit](const PosGrid& g) { return g.pos.z >= 0.5f && g.pos.z <= farLimit; });
            break;
        case BALL_DIS_EASY:
            candidates = filter(base, [](const PosGrid& g) { return g.pos.z <= 0.32f && std::abs(g.pos.x) <= 0.35f; });
            break;
        case BALL_DIS_GT:
            // Filters the whole grid, because base starts beyond 0.25 and holds none of these
            // rows. The 0.03 band is deeper than one 0.018 row, so at least one row falls inside.
            candidates = filter(grids, [](const PosGrid& g) {
                return g.pos.z >= 0.18f && g.pos.z <= 0.21f && std::abs(g.pos.x) <= 0.3f;
            });
            break;
        default:
            candidates = base;
            break;
    }
    if (candidates.empty()) candidates = base;  // every kind above has cells; kept as a guard
    bGrid = drawOne(candidates);
}

// ---- Team-mates.

bool PlayerPosForShoot::isFriendFarToDoor(const PosGrid& g) const {
    return g.pos.z <= 0.55f && std::abs(g.pos.x) <= 0.7f && g.pos.z > 0.2f;
}

bool PlayerPosForShoot::isFriendFarToBall(const PosGrid& g, int i) const {
    // When two or more are asked for, the first one placed may not be farther from the goal than
    // the ball. This tests the list, not i, so it still holds after a failed first attempt.
    if (_friendNum >= 2 && friendGrids.empty() && g.z - bGrid.z > 0) return false;
    // With the ball beyond 0.5, the first attempt must find a cell within 0.35 of the goal, giving
    // a forward pass.
    if (i == 0 && _friendNum >= 1 && bGrid.pos.z > 0.5f && g.pos.z > 0.35f) return false;
    // On this grid the limits are fewer than 8 rows behind the ball and a distance of at least 16.
    if (g.z - bGrid.z >= numH / 5) return false;
    return PosGrid::distance(g, bGrid) >= static_cast<float>(numW) / 2.5f;
}

bool PlayerPosForShoot::isFrendFarToOtherPlayers(const PosGrid& g) const {
    for (const PosGrid& f : friendGrids)
        if (PosGrid::distance(g, f) < static_cast<float>(numW) / 2.0f) return false;
    return true;
}

void PlayerPosForShoot::setFriends(int friendNum) {
    // Must match the same test in setEnemeys: this kind keeps both lists empty whatever numbers
    // were asked for.
    if (_ballPosType == BALL_DIS_GT) return;
    for (int i = 0; i < friendNum; ++i) {
        std::vector<PosGrid> c = filter(grids, [this, i](const PosGrid& g) {
            return isFriendFarToDoor(g) && isFriendFarToBall(g, i) && isFrendFarToOtherPlayers(g);
        });
        if (c.empty()) {
            eng::Log::warn("no friend pos");
            continue;
        }
        friendGrids.push_back(drawOne(c));
    }
}

// ---- Opponents.

bool PlayerPosForShoot::isEnemeyFarToOtherPlayers(const PosGrid& g) const {
    const float toBall = PosGrid::distance(g, bGrid);
    if (toBall <= 5) return false;
    float nearest = toBall;
    for (const PosGrid& f : friendGrids) {
        float d = PosGrid::distance(g, f);
        if (d <= 8) return false;
        nearest = std::min(nearest, d);
    }
    // A cell more than about 26.7 from the ball and from every team-mate is refused as out of
    // play.
    if (nearest > static_cast<float>(numH) / 1.5f) return false;
    for (const PosGrid& e : enemeyGrids) {
        if (PosGrid::distance(g, e) <= 5) return false;
        if (g.z == e.z) return false;
        // Opponents within 9 columns of each other need at least 13 rows between them, which
        // spreads them out in depth.
        if (std::abs(g.x - e.x) <= 9 && std::abs(g.z - e.z) < numH / 3) return false;
        // At most one opponent may stand level with the ball or farther out than it.
        if (e.z >= bGrid.z && g.z >= bGrid.z) return false;
    }
    return true;
}

bool PlayerPosForShoot::isEnemeyFarToBall(const PosGrid& g) const {
    const float d = PosGrid::distance(bGrid, g);
    // The easy mode widens the clear space around the ball: more than 8 cells instead of 6, and at
    // least 5 columns to either side of it.
    if (easyShot && (d <= 8 || g.pos.z - bGrid.pos.z > 0.2f || std::abs(bGrid.x - g.x) < 5)) return false;
    if (d <= 6) return false;
    return g.pos.z - bGrid.pos.z <= 0.2f;
}

bool PlayerPosForShoot::isAvoidOffside(const PosGrid& g) const {
    for (const PosGrid& f : friendGrids)
        if (g.z > f.z) return false;
    return true;
}

bool PlayerPosForShoot::isAvoidbehind(const PosGrid& g) const {
    // With no team-mates maxRow stays 0 and only the first row would pass; setEnemeys uses this
    // rule only when there are at least as many team-mates as opponents.
    int maxRow = 0;
    for (const PosGrid& f : friendGrids) maxRow = std::max(maxRow, f.z);
    return g.z <= maxRow;
}

bool PlayerPosForShoot::isBlockEnemey(const PosGrid& g) const {
    const int dz = bGrid.z - g.z;
    // For a ball at column 20, row 20 this passes rows 11 to 16 and columns 17 to 23, in front of
    // the goal side of the ball.
    return dz >= 4 && dz <= 9 && std::abs(g.x - bGrid.x) < 4;
}

bool PlayerPosForShoot::isBlockPass(const PosGrid& g) const {
    for (const PosGrid& f : friendGrids) {
        // The midpoint is kept as a fraction: columns 10 and 15 give 12.5, not a whole cell.
        float mx = (static_cast<float>(f.x) + static_cast<float>(bGrid.x)) * 0.5f;
        float mz = (static_cast<float>(f.z) + static_cast<float>(bGrid.z)) * 0.5f;
        if (PosGrid::distance(g, mx, mz) <= 2) return true;
    }
    return false;
}

bool PlayerPosForShoot::isEasyEnemeyPos(const PosGrid& g) const {
    if (g.z - bGrid.z > 10 || std::abs(bGrid.x - g.x) < 5 || PosGrid::distance(bGrid, g) >= 25) return false;
    if (g.pos.z > bGrid.pos.z) return true;
    // A cell not behind the ball passes only if it is wider than the ball on the same side,
    // leaving the middle open. A ball at x 0 has no such side, so only cells behind it remain.
    return (bGrid.pos.x > 0 && g.pos.x > bGrid.pos.x) || (bGrid.pos.x < 0 && g.pos.x < bGrid.pos.x);
}

void PlayerPosForShoot::setEnemeyForEasy(const std::vector<PosGrid>& good) {
    std::vector<PosGrid> c = filter(good, [this](const PosGrid& g) { return isEasyEnemeyPos(g); });
    // The fallback still applies the stricter easyShot limits, as isEnemeyFarToBall reads that
    // flag itself.
    if (c.empty()) c = filter(good, [this](const PosGrid& g) { return isEnemeyFarToBall(g); });
    if (!c.empty()) enemeyGrids.push_back(drawOne(c));
}

void PlayerPosForShoot::setEnemeys(int enemeyNum) {
    if (_ballPosType == BALL_DIS_GT) return;
    // Each flag marks a role as tried, not as filled, so a role whose list came out empty isn't
    // tried again.
    bool offside = false, first = false, block = false, lane = false, behind = false;
    for (int k = 0; k < enemeyNum; ++k) {
        const std::vector<PosGrid> good =
            filter(grids, [this](const PosGrid& g) { return isEnemeyFarToOtherPlayers(g); });
        if (easyShot) {
            setEnemeyForEasy(good);
            continue;
        }
        // This counts the team-mates actually placed, which may be fewer than were asked for.
        const int friends = static_cast<int>(friendGrids.size());
        const int placed = static_cast<int>(enemeyGrids.size());
        std::vector<PosGrid> list;
        // One role at most is taken per pass, in this order. If every draw succeeds, 1 team-mate
        // and 4 opponents give the offside line, the shot block, the pass lane and then a free
        // cell. With 2 and 2, the second opponent blocks in 30 percent of cases and otherwise
        // stays no farther out than the team-mates.
        if (!offside && friends >= 1) {
            list = filter(good, [this](const PosGrid& g) { return isAvoidOffside(g) && isEnemeyFarToBall(g); });
            offside = true;
        } else if (!first && placed == 0) {
            // Leaves list empty on purpose, so the first opponent without a line to hold takes any
            // cell allowed by the fallback.
            first = true;
        } else if (!block && (friends + 1 < enemeyNum || (placed <= 1 && eng::Random::value() < 0.3f))) {
            // Unlike the other roles this doesn't apply isEnemeyFarToBall, so a blocker may stand
            // between 5 and 6 cells from the ball.
            list = filter(good, [this](const PosGrid& g) { return isBlockEnemey(g); });
            block = true;
        } else if (!lane && friends + 2 < enemeyNum && friends >= 1) {
            list = filter(good, [this](const PosGrid& g) { return isBlockPass(g) && isEnemeyFarToBall(g); });
            lane = true;
        } else if (!behind && friends >= enemeyNum) {
            list = filter(good, [this](const PosGrid& g) { return isAvoidbehind(g) && isEnemeyFarToBall(g); });
            behind = true;
        }
        if (list.empty()) list = filter(good, [this](const PosGrid& g) { return isEnemeyFarToBall(g); });
        if (!list.empty()) enemeyGrids.push_back(drawOne(list));
    }
}

void PlayerPosForShoot::assignData(LevelData& data) const {
    // The ball position is overwritten while people are appended, so entries already in the two
    // lists stay in front.
    data.ballPos = bGrid.pos;
    for (const PosGrid& f : friendGrids) data.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) data.enemeys.push_back(e.pos);
}
