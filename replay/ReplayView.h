#pragma once
// The local replays view ("ui/replay/ReplayView"). So far only its frame:
// the replay list and playback join it with the replay screens. Closing it
// puts the kick scene back into career mode and, on the start scene, brings
// the start page back.

#include "engine/core/Component.h"

/** The local replays. */
class ReplayView : public eng::Component {
public:
    /** Opened to add the current recording to a slot (true) or to browse (false). */
    bool openAddSlots = false;
    /** Game seconds between closing the view and the start page coming back. */
    static constexpr float REOPEN_DELAY = 0.8f;

    static ReplayView* create(bool openAddSlots);
    void onClose();
    /** Registers the view's template. */
    static void registerTemplate();

private:
    bool closing_ = false;
};
