/*
 * Supplies the cup-specific parts of the fixtures tab: the side it opens on, a side's matches and
 * the sides on offer. Each is read from the running career by cupID, and the shared layout comes
 * from ScheduleTabView. Without a career the lists are empty.
 */
#include "matchday/ui/CupScheduleView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

using namespace eng;

CupScheduleView* CupScheduleView::create(int cupID) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<CupScheduleView>() : nullptr;
    // start() looks the cup up by this id, so it has to be set before start() runs.
    if (v) v->cupID = cupID;
    return v;
}

void CupScheduleView::start() {
    const auto& vo = CookieForLeague::currentLeagueData();
    const CupStatusVO* s = vo ? CupSimulator::getCupStatusVO(cupID, *vo) : nullptr;
    if (!s) return;
    CupVOPtr info = s->info(World::loaded());
    // A status is found only through a career, so vo cannot be null from here on.
    const int side = info && info->isNationalMatch ? vo->myNationalTeam : vo->myTeam;
    if (CupSimulator::isTeamJoinedCup(side, s))
        selectedTeam = side;
    else
        selectedTeam = s->teamsStatus.empty() ? 0 : s->teamsStatus.front().id;
    // Comes last because the side must be chosen first; selectedTeam is 0 when the cup has no
    // entrants.
    refreshTeam();
}

std::vector<ScheduleVO> CupScheduleView::scheduleOf(int team) const {
    const auto& career = CookieForLeague::currentLeagueData();
    return career ? StatisticsUtil::getCupTeamSchedule(World::loaded(), *career, team, cupID)
                  : std::vector<ScheduleVO>{};
}

std::vector<TeamVOPtr> CupScheduleView::pickerTeams() const {
    std::vector<TeamVOPtr> out;
    const auto& career = CookieForLeague::currentLeagueData();
    // Entrants whose id resolves to no team are left out, so the picker gets no null entries.
    if (const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(cupID, *career) : nullptr)
        for (const TeamStatusVO& t : s->teamsStatus)
            if (TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id, career.get())) out.push_back(team);
    return out;
}

void CupScheduleView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) { return buildTemplate<CupScheduleView>(parent, "CupScheduleView"); });
    ui::ViewPaths::declare(TEMPLATE, templatePaths());
}
