/*
 * Fills a row of the scorer or assist board from its bound entry and builds the row's template.
 * One row type serves both boards: the type of the bound data decides whether goals or assists are
 * shown. The place comes from the row's position in the list, so the list must already be in table
 * order.
 */
#include "matchday/ui/LeagueScorerRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/PlayerAssitVO.h"

using namespace eng;
using namespace eng::ui;

void LeagueScorerRender::refreshView() {
    ARender::refreshView();
    // A PlayerAssitVO is also usable as a PlayerScoreVO, so the shared fields are read through
    // entry. assist stays non-null only on an assist row and later selects the total to print.
    const PlayerAssitVO* assist = dataAs<PlayerAssitVO>();
    const PlayerScoreVO* entry = assist ? assist : dataAs<PlayerScoreVO>();
    if (!entry) return;
    Object& row = object();
    TeamVOPtr team =
        TeamsConfigProxy::instance().getTeamVOByID(entry->team, CookieForLeague::currentLeagueData().get());
    // renderOrder counts from 0, so the first row shows 1. Equal totals still get successive
    // places.
    ListKit::setText(row, "Panel/orderTxt", std::to_string(renderOrder + 1));
    // A club that cannot be found leaves the cell blank, and the rest of the row is filled as
    // usual.
    ListKit::setText(row, "Panel/teamTxt", team ? team->name : std::string());
    ListKit::setText(row, "Panel/nameTxt", entry->name);
    ListKit::setText(row, "Panel/scoreTxt", std::to_string(assist ? assist->assits : entry->goals));
    if (Object* p = row.find("Panel"))
        if (Image* img = p->getComponent<Image>())
            img->color = entry->isPlayer ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW;
}

void LeagueScorerRender::registerTemplate() {
    Templates::add("ui/league/LeagueScorerRender", [](Object* parent) {
        using K = StandingsKit;
        const Color ink = StandingsColors::INK;
        Image* card = ListKit::row(parent, "LeagueScorerRender", K::ROW_H);
        Object* row = card->object().parent();
        Object* panel = &card->object();
        // The columns must not overlap: the name ends at 62 + 290 = 352 before the club at 360,
        // and the club ends at 360 + 236 = 596 before the total at 604.
        ListKit::cell(panel, "orderTxt", ORDER_X, ORDER_W, TypeSize::caption, ink, TextAnchor::MiddleCenter, true);
        ListKit::cell(panel, "nameTxt", NAME_X, NAME_W, TypeSize::caption, ink, TextAnchor::MiddleLeft, true);
        ListKit::cell(panel, "teamTxt", TEAM_X, TEAM_W, TypeSize::small, StandingsColors::INK_MUTED,
                      TextAnchor::MiddleLeft);
        ListKit::cell(panel, "scoreTxt", SCORE_X, SCORE_W, TypeSize::body, ink, TextAnchor::MiddleCenter, true);
        row->addComponent<LeagueScorerRender>()->canClick = false;
        return row;
    });
    ViewPaths::declare("ui/league/LeagueScorerRender",
                       {"Panel", "Panel/orderTxt", "Panel/teamTxt", "Panel/nameTxt", "Panel/scoreTxt"});
}
