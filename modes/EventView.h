#pragma once
// The event list. The published event matches, their network-clock gate and
// their screens come with the event modes; this frame says there is no event
// to play and goes back to the career hub.

#include "engine/core/Component.h"

/** The event list ("ui/league/EventView"). */
class EventView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/EventView";
    /** Seconds from closing to the career hub. */
    static constexpr float HUB_DELAY = 0.7f;

    static EventView* create();
    void onClose();
    static void registerTemplate();

private:
    bool closing_ = false;
};
