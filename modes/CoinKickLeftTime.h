#pragma once
// A count-down to the next rewarded training run for other screens' buttons
// (the activity hub's training entry): the time left, a ready mark, and the
// button tinted green once the run is due.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

/** The training count-down widget (placed in view templates). */
class CoinKickLeftTime : public eng::Component {
public:
    /** The button's tint once the run is due. */
    static constexpr eng::Color READY_TINT = eng::Color(0.0f, 182.0f / 255.0f, 77.0f / 255.0f, 1.0f);

    eng::Weak<eng::ui::Text> timeTxt;
    /** Shown exactly while a rewarded run is due. */
    eng::Weak<eng::Object> readyHint;
    /** The button whose picture is tinted. */
    eng::Weak<eng::ui::Button> btn;

    void start() override;

private:
    eng::Routine countDown();
};
