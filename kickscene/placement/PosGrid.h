#pragma once
// The placement grid of the generated situations: a rectangle of view ratios
// cut into columns and rows, one candidate cell per column and row. The shot,
// pass and corner placements pick the ball's cell and the people's cells from
// it by rules written in cell distances (column and row numbers, not ratios).

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

/** One candidate cell of a placement grid. */
struct PosGrid {
    int32_t index = 0;  ///< x + z × numW
    int32_t x = 0;      ///< column, 0 .. numW - 1, from left to right
    int32_t z = 0;      ///< row, 0 .. numH - 1, from the goal outwards
    eng::Vec3 pos;      ///< view ratios of the cell centre (x, 0, z)

    /** Cells of numW columns over [minX, maxX] and numH rows over [minZ, maxZ], row by row
     *  (row 0 first, each row from column 0). */
    static std::vector<PosGrid> makeGrid(float minX, float maxX, float minZ, float maxZ, int numW, int numH);
    /** Euclidean distance of two cells' (column, row) numbers. */
    static float distance(const PosGrid& a, const PosGrid& b);
    /** Distance of a cell's (column, row) from a point given in column and row numbers. */
    static float distance(const PosGrid& a, float x, float z);
};
