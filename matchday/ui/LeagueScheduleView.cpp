/*
 * Fills the fixtures tab for one league of the current career. create stores the league index,
 * start settles which league and club are shown first, and scheduleOf and pickerTeams hand the
 * base tab its rows and its clubs, both read afresh from the career on every call.
 */
#include "matchday/ui/LeagueScheduleView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "matchday/ui/LeagueScheduleRender.h"
#include "simulation/StatisticsUtil.h"

using namespace eng;

LeagueScheduleView* LeagueScheduleView::create(const std::string& leagueIndex) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<LeagueScheduleView>() : nullptr;
    if (v) v->leagueIndex = leagueIndex;
    return v;
}

void LeagueScheduleView::start() {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return;
    // An empty index stands for the user's own league. It has to be filled in before the
    // comparison below, which then picks his club.
    if (leagueIndex.empty()) leagueIndex = vo->myLeagueIndex;
    if (leagueIndex == vo->myLeagueIndex) {
        selectedTeam = vo->myTeam;
    } else {
        std::vector<TeamVOPtr> teams = StatisticsUtil::getTeamList(World::loaded(), *vo, leagueIndex);
        // An empty list or a null first entry selects team 0 instead of reading through it.
        selectedTeam = teams.empty() || !teams.front() ? 0 : teams.front()->id;
    }
    refreshTeam();
}

std::vector<ScheduleVO> LeagueScheduleView::scheduleOf(int team) const {
    const auto& career = CookieForLeague::currentLeagueData();
    // Without a career the tab gets an empty list.
    return career ? StatisticsUtil::getLeagueTeamSchedule(World::loaded(), *career, team) : std::vector<ScheduleVO>{};
}

std::vector<TeamVOPtr> LeagueScheduleView::pickerTeams() const {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? StatisticsUtil::getTeamList(World::loaded(), *career, leagueIndex) : std::vector<TeamVOPtr>{};
}

void LeagueScheduleView::registerTemplate() {
    LeagueScheduleRender::registerTemplate();
    Templates::add(TEMPLATE,
                   [](Object* parent) { return buildTemplate<LeagueScheduleView>(parent, "LeagueScheduleView"); });
    ui::ViewPaths::declare(TEMPLATE, templatePaths());
}
