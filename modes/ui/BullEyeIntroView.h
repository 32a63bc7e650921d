#pragma once
// The pop-up that introduces the curved path of small targets: the game
// stands still while it is open.

#include "engine/core/Component.h"

/** The path-of-targets intro ("ui/BullEyeIntroView"). */
class BullEyeIntroView : public eng::Component {
public:
    static BullEyeIntroView* create();
    /** The game runs again and the view goes. */
    void close();

    void awake() override;

private:
    bool _closed = false;
};
