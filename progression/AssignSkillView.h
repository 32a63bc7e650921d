#pragma once
// The skill assignment screen ("ui/league/AssignSkillView"), opened after a
// match day while skill points are free. So far a titled card whose close
// brings the hub back; the skills themselves come with player progression.

#include "engine/core/Component.h"

#include <string>

/** The skill screen. */
class AssignSkillView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/AssignSkillView";
    /** Game seconds between the close and the hub. */
    static constexpr float HUB_DELAY = 0.8f;
    /** The open skill screen (the shop commands stay shut while it is up). */
    static inline eng::Weak<AssignSkillView> instance;
    /** Opened after an event result: closing returns to the event list rather than the hub. */
    bool backToEventView = false;

    static AssignSkillView* create();
    void close();
    void awake() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
