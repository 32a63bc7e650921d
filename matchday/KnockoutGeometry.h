#pragma once
// Where the bracket's boxes and lines sit. The bracket reads left to right in
// columns, one per knockout stage (last 16, quarter-finals, semi-finals, then
// the final with the third-place match under it); the upper half of each
// column holds the ties of the first bracket half and the lower half those of
// the second. A 16-team cup starts at the quarter-finals, so its columns move
// one to the left. Canvas units; y grows downwards from the content's top.

#include "engine/math/Vector.h"

/** The bracket's measures. */
struct KnockoutGeometry {
    static constexpr float BOX_W = 280, BOX_H = 108;
    /** Column pitch (box and the space for its connectors) and the content's left margin. */
    static constexpr float COL_W = 320, LEFT = 16;
    /** Height of the stage captions at the top and of one half, the gap between the halves. */
    static constexpr float CAPTION_H = 40, ZONE_H = 456, ZONE_GAP = 20;
    /** How far below the final the third-place box sits (centre to centre). */
    static constexpr float THIRD_BELOW = 160;
    static constexpr float LINE_W = 4;

    /** The column of a stage (16, 8, 4, 1 or 2) in a cup with or without a last-16 round. */
    static int column(int stage, bool with16);
    /** Columns of the bracket. */
    static int columns(bool with16) { return with16 ? 4 : 3; }
    /** Width of the whole bracket. */
    static float width(bool with16) { return LEFT * 2 + COL_W * static_cast<float>(columns(with16) - 1) + BOX_W; }
    static float height() { return CAPTION_H + 2 * ZONE_H + ZONE_GAP; }
    /** Boxes of a stage in one half (16: 4, 8: 2, 4: 1). */
    static int perZone(int stage) { return stage / 4; }
    /** Top of a half (1 or 2). */
    static float zoneTop(int zone) { return CAPTION_H + (zone == 2 ? ZONE_H + ZONE_GAP : 0); }
    /** Centre height of the k-th box of a stage in a half, from the half's top. */
    static float slotY(int stage, int k) {
        return (static_cast<float>(k) + 0.5f) * ZONE_H / static_cast<float>(perZone(stage));
    }
    /** Centre height of the final and of the third-place match, from the content's top. */
    static float finalY() { return CAPTION_H + ZONE_H + ZONE_GAP / 2; }
    static float thirdY() { return finalY() + THIRD_BELOW; }
    /** Left edge of a column. */
    static float colX(int col) { return LEFT + COL_W * static_cast<float>(col); }
};
