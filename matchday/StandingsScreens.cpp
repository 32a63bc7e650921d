/*
 * Startup registration for the standings, cup, post-match and picker screens together with several
 * of the rows they list. One call runs each class's own registerTemplate, which files a builder
 * under a template name, so it has to come before any code instantiates those names. The calls
 * build no view by themselves.
 */
#include "matchday/StandingsScreens.h"

#include "career/ChooseCupOrLeagueView.h"
#include "career/ChooseTeamView.h"
#include "career/LeagueOrCupEndView.h"
#include "matchday/AllMatchResultView.h"
#include "matchday/CupGroupStageView.h"
#include "matchday/CupHistoryRender.h"
#include "matchday/CupOrLeagueRender.h"
#include "matchday/CupScheduleView.h"
#include "matchday/HighLightsView.h"
#include "matchday/KnockoutView.h"
#include "matchday/LeagueAndCupInfoView.h"
#include "matchday/LeagueLeaderboardView.h"
#include "matchday/LeagueScheduleView.h"
#include "matchday/ScorerAndAssisterLeaderBoardView.h"
#include "matchday/SimpleLeaderboardTemplate.h"
#include "matchday/TeamInfoView.h"
#include "matchday/TeamRenderWithStar.h"
#include "matchday/TextRender.h"
#include "progression/AssignSkillView.h"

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
    // The results row has no call of its own here, because AllMatchResultView::registerTemplate
    // registers AllMatchResultRender before itself. A row template that its screen doesn't
    // register needs its own line in this list.
    AllMatchResultView::registerTemplate();
    SimpleLeaderboardTemplate::registerTemplate();
    LeagueOrCupEndView::registerTemplate();
    AssignSkillView::registerTemplate();
    HighLightsView::registerTemplate();
}
