#pragma once
// The result of an event match. The event's prize and its record come with
// the event modes; this screen shows the final score and goes back to the
// event list.

#include "engine/core/Component.h"
#include "simulation/MatchResult.h"

/** The event result ("ui/league/EventMatchResultView"). */
class EventMatchResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/EventMatchResultView";
    /** Seconds from OK to the event list. */
    static constexpr float NEXT_DELAY = 0.8f;

    MatchResult result;

    static EventMatchResultView* create(const MatchResult& result);
    void onOK();
    void start() override;
    static void registerTemplate();

private:
    bool done_ = false;
};
