#pragma once
// The save-slot picker ("ui/league/ChooseDataSlotView"). So far only its
// frame: it opens with its flag and, when cancelled, brings the start page
// back; the slot rows join it with the career screens.

#include "engine/core/Component.h"

/** The slot picker. */
class ChooseDataSlotView : public eng::Component {
public:
    /** Opened to load a career (true) or to pick a slot for a new one (false). */
    bool forLoad = false;
    /** Game seconds between closing the picker and the start page coming back. */
    static constexpr float REOPEN_DELAY = 0.8f;

    static ChooseDataSlotView* create(bool forLoad);
    /** Closes the picker and creates the start page again. */
    void onCancel();
    /** Registers the picker's template. */
    static void registerTemplate();

private:
    bool closing_ = false;
};
