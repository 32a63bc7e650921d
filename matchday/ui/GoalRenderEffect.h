#pragma once
// The flash of a goal row in the live commentary: the row shakes, its card
// blinks between two colours and settles on the goal colour, the goal line
// turns yellow and the scorer's name appears.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <array>

namespace eng::ui {
class Image;
class LayoutElement;
class Text;
}  // namespace eng::ui

/** On the goal line of a commentary row; enabled only on goal rows. */
class GoalRenderEffect : public eng::Component {
public:
    /** Seconds before the shake, of the shake, and of each blink. */
    static constexpr float START_DELAY = 0.3f, SHAKE_SECONDS = 2.0f, BLINK_SECONDS = 0.1f;
    static constexpr float SHAKE_STRENGTH = 8;  ///< canvas units
    static constexpr int SHAKE_VIBRATO = 50;
    static constexpr int BLINKS = 10;

    eng::Weak<eng::ui::LayoutElement> le;
    eng::Weak<eng::ui::Text> nameTxt;  ///< the scorer's name, hidden until the flash ends
    eng::Color goalColor = eng::Color::hex(0x17934f);
    std::array<eng::Color, 2> colors = {eng::Color::hex(0xffc83d), eng::Color::hex(0x22c36b)};
    eng::Weak<eng::ui::Image> _bg;  ///< the row's card

    void start() override;
    /** The shake and the blinking (only while enabled). */
    void shake();

private:
    eng::Routine blink();
};
