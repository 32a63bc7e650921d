#pragma once
// The recorder of the current attempt: the parts the kick scene calls so far
// (whether one exists, the recording in progress, adding an event).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "replay/ReplayData.h"

#include <memory>

/** Records the attempt while it is played. */
class ReplayManager : public eng::Component {
public:
    /** Most events one recording keeps. */
    static constexpr size_t MAX_EVENTS = 100;
    static inline eng::Weak<ReplayManager> instance;
    /** The recording in progress (or being watched); null before any. */
    static inline std::shared_ptr<ReplayData> data;

    /** Appends e while the recording holds fewer than 100 events; drops it otherwise. */
    static void addEvent(const ReplayEventData& e);

    void awake() override;
};
