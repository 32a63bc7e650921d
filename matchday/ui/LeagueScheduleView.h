#pragma once
// The fixtures tab of a league: every week of one club's season, played
// weeks with their score. The user's league opens on his club, another league
// on its first club; the side button picks another club of that league.

#include "matchday/ui/ScheduleTabView.h"

/** A league's fixtures ("ui/league/LeagueScheduleView"). */
class LeagueScheduleView : public ScheduleTabView {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueScheduleView";
    std::string leagueIndex;

    static LeagueScheduleView* create(const std::string& leagueIndex);
    void start() override;
    static void registerTemplate();

protected:
    std::vector<ScheduleVO> scheduleOf(int team) const override;
    std::vector<TeamVOPtr> pickerTeams() const override;
};
