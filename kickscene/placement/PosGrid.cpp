/*
 * Cuts a rectangle of view ratios into equal cells, held in one flat list, and measures how far
 * apart cells lie in column and row steps.
 */
#include "kickscene/placement/PosGrid.h"

#include <cmath>

std::vector<PosGrid> PosGrid::makeGrid(float minX, float maxX, float minZ, float maxZ, int numW, int numH) {
    std::vector<PosGrid> grids;
    if (numW <= 0 || numH <= 0) return grids;
    grids.reserve(static_cast<size_t>(numW) * static_cast<size_t>(numH));
    for (int i = 0; i < numH; ++i)
        for (int j = 0; j < numW; ++j) {
            PosGrid g;
            g.x = j;
            g.z = i;
            g.index = j + i * numW;
            // The half step puts the point in the cell's middle: with minX 0, maxX 1 and numW 4,
            // column 1 gets 1.5 / 4 = 0.375.
            g.pos = {minX + (static_cast<float>(j) + 0.5f) * (maxX - minX) / static_cast<float>(numW), 0,
                     minZ + (static_cast<float>(i) + 0.5f) * (maxZ - minZ) / static_cast<float>(numH)};
            grids.push_back(g);
        }
    return grids;
}

float PosGrid::distance(const PosGrid& a, const PosGrid& b) {
    return distance(a, static_cast<float>(b.x), static_cast<float>(b.z));
}

float PosGrid::distance(const PosGrid& a, float x, float z) {
    float dx = static_cast<float>(a.x) - x, dz = static_cast<float>(a.z) - z;
    return std::sqrt(dx * dx + dz * dz);
}
