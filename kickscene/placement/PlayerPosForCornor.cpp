/*
 * Builds the whole corner or side-line layout inside the constructor and writes it into the
 * caller's LevelData. The steps share the grid, bGrid and the lists of cells already taken: camera
 * side first, then ball, team-mates and opponents. Each person is drawn at random from the cells
 * that pass the rules against everyone placed so far, so the order of the steps matters. When no
 * cell passes, that person is left out, and the lists can end up shorter than asked.
 */
#include "kickscene/placement/PlayerPosForCornor.h"

#include "engine/core/Random.h"

#include "kickscene/LevelData.h"
#include "kickscene/placement/PlacementDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using placement::drawOne;
using placement::filter;

PlayerPosForCornor::PlayerPosForCornor(LevelData& data, int fNum, int eNum, bool cornor, int camIndex, int difficulty)
    : enemeyNum(eNum), friendNum(fNum), isCornor(cornor), cornorCamIndex(camIndex), _difficulty(difficulty) {
    // The order is fixed: setBallPos reads the camera side through _levelData, the team-mate rules
    // read ballPos, and the opponent rules read friendGrids and bGrid.
    initGrids();
    setLevelData(data);
    setBallPos(data);
    setFriends();
    setEnemeys();
    assignData(data);
}

void PlayerPosForCornor::initGrids() {
    grids = PosGrid::makeGrid(minX, maxX, minZ, maxZ, numW, numH);
}

bool PlayerPosForCornor::isLeftCam() const {
    return _levelData && _levelData->camType == CamType::LEFT_CORNOR;
}

bool PlayerPosForCornor::isFriendFarToDoor(const PosGrid& g) const {
    return g.pos.z >= 0.2f && g.pos.z <= 0.8f;
}

void PlayerPosForCornor::setLevelData(LevelData& data) {
    // Only the address is kept, and the rules read the camera side and ball position through it,
    // so data must outlive any later call to them.
    _levelData = &data;
    // The side is drawn even when cornorCamIndex then overrides it, so the general generator
    // advances by one here in every case.
    data.camType = eng::Random::value() < 0.5f ? CamType::LEFT_CORNOR : CamType::RIGHT_CORNOR;
    if (cornorCamIndex == CORNOR_LEFT)
        data.camType = CamType::LEFT_CORNOR;
    else if (cornorCamIndex == CORNOR_RIGHT)
        data.camType = CamType::RIGHT_CORNOR;
    data.playerWallNum = 0;
    data.wind = 0;
    data.windVel = {0, 0, 0};
    if (isCornor) {
        data.ballNoDribble = true;
        data.ballComeTime = 0;
        return;
    }
    // The upper bound is exclusive, so the three cases are equally likely. Case 0 leaves
    // ballComeTime as the caller had it, and the other two leave ballNoDribble alone.
    switch (eng::Random::range(0, 3)) {
        case 0:
            data.ballNoDribble = true;
            break;
        case 1:
            data.ballComeTime = 1;
            break;
        default:
            data.ballComeTime = 0;
            break;
    }
}

void PlayerPosForCornor::setBallPos(LevelData& data) {
    const bool left = isLeftCam();
    if (isCornor)
        data.ballPos = {left ? -0.7f : 0.7f, 0, 0.1f};
    else if (left)
        data.ballPos = {eng::Random::range(-0.72f, -0.55f), 0, eng::Random::range(0.15f, 0.8f)};
    else
        data.ballPos = {eng::Random::range(0.55f, 0.72f), 0, eng::Random::range(0.15f, 0.8f)};
    // bGrid is an end cell of the first row, column 0 or 17, while the ball itself is placed
    // freely: a corner ball at z 0.1 lies outside the grid, which starts at 0.12.
    bGrid = grids[static_cast<size_t>(left ? 0 : numW - 1)];
}

// ---- Team-mates.

bool PlayerPosForCornor::isFriendFarToBall(const PosGrid& g) const {
    const float gap = friendNum < 2 ? 0.6f : 0.5f;
    const float limit = friendNum < 2 ? 0.35f : 0.45f;
    const float bx = _levelData ? _levelData->ballPos.x : 0;
    // With a lone team-mate and the ball at x -0.7, this and the next line leave x from -0.1 up to
    // 0.35; with two or more, from -0.2 up to 0.45. The right side mirrors it.
    if (std::abs(g.pos.x - bx) < gap) return false;
    return isLeftCam() ? (bx < g.pos.x && g.pos.x < limit) : (-limit < g.pos.x && g.pos.x < bx);
}

bool PlayerPosForCornor::isFrendFarToOtherPlayers(const PosGrid& g) const {
    for (const PosGrid& f : friendGrids) {
        // With 20 rows and 18 columns the limits are 2.5 rows and a distance of 4.5, so two
        // team-mates stand at least 3 rows and 2 columns apart.
        if (static_cast<float>(std::abs(g.z - f.z)) < static_cast<float>(numH) * 0.125f) return false;
        if (PosGrid::distance(g, f) < static_cast<float>(numW) * 0.25f) return false;
        if (std::abs(g.x - f.x) < 2) return false;
    }
    return true;
}

void PlayerPosForCornor::setFriends() {
    // The cells are filtered again on each pass because every team-mate placed rules out more of
    // them.
    for (int i = 0; i < friendNum; ++i) {
        std::vector<PosGrid> c = filter(grids, [this](const PosGrid& g) {
            return isFriendFarToDoor(g) && isFriendFarToBall(g) && isFrendFarToOtherPlayers(g);
        });
        if (!c.empty()) friendGrids.push_back(drawOne(c));
    }
    // isBlockPass takes the front entry as the team-mate to mark, so this sort must come before
    // setEnemeys.
    std::stable_sort(friendGrids.begin(), friendGrids.end(), [this](const PosGrid& a, const PosGrid& b) {
        return PosGrid::distance(a, bGrid) < PosGrid::distance(b, bGrid);
    });
}

// ---- Opponents.

bool PlayerPosForCornor::isEnemeyFarToBall(const PosGrid& g) const {
    if (PosGrid::distance(bGrid, g) < 5) return false;
    const float bx = _levelData ? _levelData->ballPos.x : 0;
    // The opponent must stand on the infield side of the ball, never between it and the near
    // touchline.
    return bGrid.pos.x < 0 ? g.pos.x > bx : g.pos.x < bx;
}

bool PlayerPosForCornor::isEnemeyFarToOtherPlayers(const PosGrid& g) const {
    const float gap = _difficulty == 3 ? 1.0f : _difficulty == 2 ? 2.0f : 3.0f;
    float farthest = 0;
    for (const PosGrid& f : friendGrids) {
        float d = PosGrid::distance(g, f);
        if (d <= gap || g.x == f.x) return false;
        farthest = std::max(farthest, d);
    }
    // A cell 8 or more away from its farthest team-mate is kept only if it is within 8 of bGrid.
    // With no team-mates farthest stays 0 and this rule drops out.
    if (farthest >= static_cast<float>(numH) / 2.5f && PosGrid::distance(g, bGrid) > 8) return false;
    for (const PosGrid& e : enemeyGrids)
        if (std::abs(g.z - e.z) < 3 || PosGrid::distance(g, e) <= 2 || g.x == e.x) return false;
    return true;
}

bool PlayerPosForCornor::isBlockPass(const PosGrid& g) const {
    if (friendGrids.empty()) return false;
    const PosGrid& m = friendGrids.front();
    const int c = _difficulty == 3 ? 1 : _difficulty == 2 ? 2 : 3;
    // The marker stands c columns from the nearest team-mate on the ball's side. On difficulty 1
    // with the ball on the left, a team-mate at column 10, row 8 gives column 7, rows 6 to 12.
    const int col = bGrid.pos.x > 0 ? m.x + c : m.x - c;
    return g.x == col && g.z >= m.z - 2 && g.z <= m.z + 4;
}

bool PlayerPosForCornor::isFrontEnemey(const PosGrid& g) const {
    if (friendGrids.empty()) return false;
    float lo = friendGrids.front().pos.x, hi = lo;
    for (const PosGrid& f : friendGrids) {
        lo = std::min(lo, f.pos.x);
        hi = std::max(hi, f.pos.x);
    }
    // Passes cells nearer the ball's side than every team-mate.
    return isLeftCam() ? g.pos.x < lo : g.pos.x > hi;
}

bool PlayerPosForCornor::isForwardEnemey(const PosGrid& g) const {
    if (friendGrids.empty()) return false;
    float lo = friendGrids.front().pos.z;
    for (const PosGrid& f : friendGrids) lo = std::min(lo, f.pos.z);
    // Rows count outward from the goal, so this passes cells at least as near the goal as the
    // foremost team-mate.
    return g.pos.z <= lo;
}

bool PlayerPosForCornor::isBehindEnemey(const PosGrid& g) const {
    if (friendGrids.empty()) return false;
    float lo = friendGrids.front().pos.x, hi = lo;
    for (const PosGrid& f : friendGrids) {
        lo = std::min(lo, f.pos.x);
        hi = std::max(hi, f.pos.x);
    }
    return isLeftCam() ? g.pos.x >= hi : g.pos.x <= lo;
}

void PlayerPosForCornor::setEnemeys() {
    for (int k = 0; k < enemeyNum; ++k) {
        // The roles below go by the attempt number k, not by how many were placed, so a failed
        // attempt uses up its role. A role only narrows good; if it leaves nothing, any good cell
        // will do, as it does from the fifth opponent on.
        const std::vector<PosGrid> good =
            filter(grids, [this](const PosGrid& g) { return isEnemeyFarToBall(g) && isEnemeyFarToOtherPlayers(g); });
        std::vector<PosGrid> preferred;
        if (k == 0)
            preferred = filter(good, [this](const PosGrid& g) { return isBlockPass(g); });
        else if (k == 1)
            preferred = filter(good, [this](const PosGrid& g) { return isFrontEnemey(g); });
        else if (k == 2)
            preferred = filter(good, [this](const PosGrid& g) { return isForwardEnemey(g); });
        else if (k == 3 && friendGrids.size() >= 2)
            preferred = filter(good, [this](const PosGrid& g) { return isBehindEnemey(g); });
        const std::vector<PosGrid>& list = preferred.empty() ? good : preferred;
        if (!list.empty()) enemeyGrids.push_back(drawOne(list));
    }
}

void PlayerPosForCornor::assignData(LevelData& data) const {
    for (const PosGrid& f : friendGrids) data.friends.push_back(f.pos);
    for (const PosGrid& e : enemeyGrids) data.enemeys.push_back(e.pos);
}
