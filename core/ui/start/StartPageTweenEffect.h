#pragma once
// The start page's intro and outro: the logo pops in, the main buttons slide
// in one after another, the title fades in with a turn; leaving reverses it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class RectTransform;
}
}  // namespace eng

/** The start page's motions (on the start page's root, beside StartPageView). */
class StartPageTweenEffect : public eng::Component {
public:
    /** The main buttons, in order. */
    std::vector<eng::Weak<eng::ui::RectTransform>> btnArr;
    /** Marker positions outside the screen (where button i rests before the intro and after the outro). */
    std::vector<eng::Weak<eng::ui::RectTransform>> btnStartPosArr;
    /** Marker positions on the screen (where button i rests after the intro). */
    std::vector<eng::Weak<eng::ui::RectTransform>> btnEndPosArr;
    /** The intro has run. */
    bool _appeared = false;

    // Timings of the motions, seconds.
    static constexpr float LOGO_IN = 1.2f;      ///< logo grows from 0 to 1 (OutBack)
    static constexpr float AFTER_LOGO = 0.05f;  ///< pause before the buttons start
    static constexpr float BTN_IN = 1.0f;       ///< one button's slide in (OutBack)
    static constexpr float BTN_STAGGER = 0.2f;  ///< delay between two buttons
    static constexpr float TITLE_DELAY = 0.8f;  ///< before the title starts
    static constexpr float TITLE_IN = 1.0f;     ///< title fade, move and turn
    static constexpr float LOGO_OUT = 0.75f;    ///< logo shrinks (InBack)
    static constexpr float TITLE_OUT = 0.5f;    ///< title fade, move and half turn
    static constexpr float BTN_OUT = 0.8f;      ///< one button's slide out (OutBack)
    /** Canvas units the title travels sideways (from the left in, to the right out). */
    static constexpr float TITLE_SHIFT = 100.0f;

    /** Plays the outro when the intro has run; nothing otherwise. */
    void hide();
    /** A position local to obj converted into world coordinates. */
    static eng::Vec3 UIPosToWorldPos(eng::Object* obj, eng::Vec3 localPos);

    void start() override;

private:
    eng::Routine intro();
    eng::Routine outro();
    eng::Object* logo() const;
    eng::Object* title() const;
    eng::Tween titleTurn_;  ///< the title's running turn
    eng::Vec2 titleHome_;   ///< the title's anchored position on the template
};
