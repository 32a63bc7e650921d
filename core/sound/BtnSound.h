#pragma once
// The click sound of a button.

#include "engine/core/Component.h"

/** Sits on a button's object and plays SoundManager::btnClickSound when the button is clicked. */
class BtnSound : public eng::Component {
public:
    /** The button's click handler: plays the click sound when the sound service exists. */
    void onBtnClick();
};
