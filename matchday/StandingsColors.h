#pragma once
// The colours the standings screens share: the user's own row and bracket
// box, the grey of what is out of reach, and the ink of the light rows.

#include "engine/math/Color.h"

/** Colours of the tables, boards, brackets and result screens. */
struct StandingsColors {
    /** A row of the user's own side (his club, or his national team in a national cup). */
    static constexpr eng::Color MY_ROW = eng::Color(46 / 255.0f, 233 / 255.0f, 0, 1);
    /** Every other row. */
    static constexpr eng::Color OTHER_ROW = eng::Color(1, 1, 1, 1);
    /** A bracket box that holds the user's side. */
    static constexpr eng::Color MY_BOX = eng::Color(125 / 255.0f, 1, 141 / 255.0f, 1);
    /** A bracket box of other sides. */
    static constexpr eng::Color BOX = eng::Color(0.93f, 0.95f, 0.97f, 1);
    /** The text on the light rows and boxes. */
    static constexpr eng::Color INK = eng::Color(0.043f, 0.094f, 0.149f, 1);
    /** Quieter text on the light rows (fixture rounds, team names under a score). */
    static constexpr eng::Color INK_MUTED = eng::Color(0.30f, 0.37f, 0.45f, 1);
    /** A picker row of a cup not held this season. */
    static constexpr eng::Color NOT_HELD = eng::Color(155 / 255.0f, 155 / 255.0f, 155 / 255.0f, 1);
    /** A bracket line or a cup history icon that is not lit. */
    static constexpr eng::Color GREY = eng::Color(0.5f, 0.5f, 0.5f, 1);
    /** A lit bracket line, a won cup's history icon. */
    static constexpr eng::Color WHITE = eng::Color(1, 1, 1, 1);
    /** The toast of a cup not held this season. */
    static constexpr eng::Color WARN = eng::Color(1, 0, 0, 1);
    /** Score boxes of the fixtures: the selected club won, lost, or the match was drawn. */
    static constexpr eng::Color WIN = eng::Color(0.13f, 0.72f, 0.40f, 1);
    static constexpr eng::Color LOSE = eng::Color(0.87f, 0.27f, 0.31f, 1);
    static constexpr eng::Color DRAW = eng::Color(0.45f, 0.53f, 0.62f, 1);
};
