#pragma once
// The fixtures tab of a cup: one side's played and coming cup matches. It
// opens on the user's side in the cup (his national team in a national cup)
// when that side takes part, else on the cup's first entrant.

#include "matchday/ui/ScheduleTabView.h"

/** A cup's fixtures ("ui/cup/CupScheduleView"). */
class CupScheduleView : public ScheduleTabView {
public:
    static inline const std::string TEMPLATE = "ui/cup/CupScheduleView";
    int cupID = 0;

    static CupScheduleView* create(int cupID);
    void start() override;
    static void registerTemplate();

protected:
    std::vector<ScheduleVO> scheduleOf(int team) const override;
    std::vector<TeamVOPtr> pickerTeams() const override;
};
