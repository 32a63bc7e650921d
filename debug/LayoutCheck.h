#pragma once
// The layout check: walks the visible widgets of a screen and reports what a
// player would see as broken (texts that do not fit or overlap, widgets off
// the screen, out of their panel or under the top bar, raw text keys, empty
// lists). A development aid: the auto-play run calls it with --layout-check.

#include "engine/math/Geometry.h"

#include <string>
#include <vector>

namespace eng {
class Object;
}

/** Checks the layout of the screen on top. */
class LayoutCheck {
public:
    /** One problem: the screen (root canvas name), the widget's path below it and what is wrong. */
    struct Finding {
        std::string screen;
        std::string path;
        std::string what;
        std::string line() const { return screen + " " + path + " " + what; }
    };

    /** Pixel size below which a text is no longer readable (at the 540 x 960 window). */
    static constexpr float MIN_READABLE_PX = 14.0f;
    /** Pixels two widgets may share (antialiasing, rounding) before they overlap. */
    static constexpr float SLACK_PX = 2.0f;
    /** The largest picture (pixels a side) that counts as an icon rather than a backdrop. */
    static constexpr float ICON_PX = 120.0f;

    /** The problems of one screen's visible widgets (its root canvas object); widgets, when given, counts
     *  the widgets seen. */
    static std::vector<Finding> check(eng::Object& screen, int* widgets = nullptr);

    /** The screen is still moving: its canvas takes no input yet, a zoom has it scaled or a slide runs. */
    static bool moving(eng::Object& screen);

    /** A finding that is truly intended: listed by screen and widget path with the reason. */
    struct Allowed {
        std::string screen;
        std::string path;  ///< a path, or a path prefix ending in "/*"
        std::string reason;
    };
    /** The committed list of intended findings. */
    static const std::vector<Allowed>& allowList();
    static bool allowed(const Finding& f);
};
