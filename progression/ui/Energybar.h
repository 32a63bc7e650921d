#pragma once
// The six energy pips of the top status bar. A pip that fills or empties
// flashes (its child image grows and fades), except on the first value shown.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <string>

/** Six pips on the children of its object, each with one child image for its flash. */
class Energybar : public eng::Component {
public:
    /** Number of pips. */
    static constexpr int PIPS = 6;
    /** Seconds of a flash's growth to 3 times its size, and of its fade. */
    static constexpr float FLASH_GROW = 0.5f, FLASH_FADE = 0.65f;

    eng::Color enableColor{1.0f, 0.3529412f, 0.3529412f, 1.0f};  ///< a full pip
    eng::Color disableColor{0.28627452f, 0.0f, 0.0f, 1.0f};      ///< an empty pip
    bool isFirstTime = true;

    /** Shows a value 0..6: pip i is full when i < value. */
    void setEnergy(int value);

    /** Builds the bar (six pips in a row, each with its flash) under parent. */
    static Energybar* build(eng::Object* parent, const std::string& name, float pipSize = 26);

private:
    void flash(eng::Object& pip);
};
