/*
 * Registers the templates of the standings and results screens and rows, and hooks the round
 * results view into the shared screen links. Both functions only register. A view that
 * instantiates itself by template name, as TeamInfoView::create does, relies on its template
 * having been added first.
 */
#include "matchday/ui/StandingsScreens.h"

#include "core/ui/ScreenLinks.h"
#include "matchday/ui/AllMatchResultView.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "matchday/ui/ChooseTeamView.h"
#include "matchday/ui/CupGroupStageView.h"
#include "matchday/ui/CupHistoryRender.h"
#include "matchday/ui/CupOrLeagueRender.h"
#include "matchday/ui/CupScheduleView.h"
#include "matchday/ui/HighLightsView.h"
#include "matchday/ui/KnockoutView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/LeagueLeaderboardView.h"
#include "matchday/ui/LeagueScheduleView.h"
#include "matchday/ui/ScorerAndAssisterLeaderBoardView.h"
#include "matchday/ui/SimpleLeaderboardTemplate.h"
#include "matchday/ui/TeamInfoView.h"
#include "matchday/ui/TeamRenderWithStar.h"
#include "matchday/ui/TextRender.h"
#include "progression/ui/AssignSkillView.h"

// A new view or row of these screens gets its call here. Each class adds its own template, so this
// list holds no layout or names.
void StandingsScreens::registerTemplates() {
    LeagueAndCupInfoView::registerTemplate();
    LeagueLeaderboardView::registerTemplate();
    LeagueScheduleView::registerTemplate();
    CupGroupStageView::registerTemplate();
    CupScheduleView::registerTemplate();
    KnockoutView::registerTemplate();
    ScorerAndAssisterLeaderBoardView::registerTemplate();
    TeamInfoView::registerTemplate();
    TeamRenderWithStar::registerTemplate();
    TextRender::registerTemplate();
    CupOrLeagueRender::registerTemplate();
    CupHistoryRender::registerTemplate();
    ChooseCupOrLeagueView::registerTemplate();
    ChooseTeamView::registerTemplate();
    AllMatchResultView::registerTemplate();
    SimpleLeaderboardTemplate::registerTemplate();
    AssignSkillView::registerTemplate();
    HighLightsView::registerTemplate();
}

// The link lets other code open the round's results through ScreenLinks without including the
// view. The lambda captures nothing and drops the created view, so it holds no pointer that could
// go stale.
void StandingsScreens::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.roundResults = [] { AllMatchResultView::create(); };
}
