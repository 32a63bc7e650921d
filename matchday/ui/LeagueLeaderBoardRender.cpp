/*
 * Turns one club's season status into a row of the league table. refreshView() combines the row's
 * TeamStatusVO with the current career, which supplies the round, the user's club and the club's
 * place for the zone arrows and the cup mark. The template builds the cells under the names that
 * refreshView() looks up, and stores the three cup sprites on the component for it to choose from.
 * Without a career the row still shows its figures, but no arrows, mark or highlight.
 */
#include "matchday/ui/LeagueLeaderBoardRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"
#include "matchday/ui/TeamInfoView.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

// The configuration's order decides when several cups admit the same place, so reordering the cups
// can change the mark shown. Null entries are skipped.
std::shared_ptr<const CupVO> LeagueLeaderBoardRender::cupOfPlace(const std::string& leagueIndex, int order) {
    for (const CupVOPtr& c : CupConfProxy::instance().cupList())
        if (c && !c->isNationalMatch && c->canJoin(leagueIndex, order)) return c;
    return nullptr;
}

void LeagueLeaderBoardRender::refreshView() {
    ARender::refreshView();
    const TeamStatusVO* t = dataAs<TeamStatusVO>();
    // A row without data keeps whatever it showed before.
    if (!t) return;
    const auto& vo = CookieForLeague::currentLeagueData();
    // With no career the round counts as 1, which also makes the played column 0 and turns the
    // arrows and the cup mark off.
    const int round = vo ? vo->round : 1;
    Object& row = object();
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t->id, vo.get());
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(t->leagueIndex);
    // renderOrder counts from 0, so the first row shows 1.
    ListKit::setText(row, "Panel/info/orderTxt", std::to_string(renderOrder + 1));
    ListKit::setText(row, "Panel/info/nameTxt", team ? team->nick : std::string());
    // Played matches are derived from the career's round, which is the one still to come: in round
    // 10 of a 34-round league the column shows 9, and from round 35 on it stays at 34. A league
    // that is not found gives 0.
    ListKit::setText(row, "Panel/pTxt", std::to_string(std::min(league ? league->totalRounds : 0, round - 1)));
    ListKit::setText(row, "Panel/wTxt", std::to_string(t->win));
    ListKit::setText(row, "Panel/dTxt", std::to_string(t->draw));
    ListKit::setText(row, "Panel/lTxt", std::to_string(t->lose));
    ListKit::setText(row, "Panel/gfTxt", std::to_string(t->goals));
    ListKit::setText(row, "Panel/gaTxt", std::to_string(t->beGoals));
    // Negative when more were conceded: 20 scored and 25 conceded shows -5. A positive difference
    // carries no plus sign.
    ListKit::setText(row, "Panel/gdTxt", std::to_string(t->goals - t->beGoals));
    ListKit::setText(row, "Panel/ptsTxt", std::to_string(t->points()));
    if (Object* p = row.find("Panel"))
        if (Image* img = p->getComponent<Image>())
            img->color = vo && t->id == vo->myTeam ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW;
    // Zones and cup places mean something once a round has been played.
    const bool played = round > 1;
    // Both arrows are set on each refresh, to shown or hidden, so a row given another club does
    // not keep the old club's arrow.
    if (Object* up = row.find("Panel/info/up"))
        up->setActive(played && vo && StatisticsUtil::isInUpgrade(World::loaded(), *vo, t->id, nullptr));
    if (Object* down = row.find("Panel/info/down"))
        down->setActive(played && vo && StatisticsUtil::isInDegrade(World::loaded(), *vo, t->id, nullptr));
    // The place comes from the standings and not from renderOrder. The fallback of 1 never shows,
    // because without a career the mark is hidden below.
    std::shared_ptr<const CupVO> cup =
        cupOfPlace(t->leagueIndex, vo ? StatisticsUtil::getTeamOrder(World::loaded(), *vo, t->id, nullptr) : 1);
    if (Object* c = row.find("Panel/info/cup")) {
        c->setActive(cup && played);
        // Id 7 takes libCupIcon, 6 takes unionCupIcon and any other cup championCupIcon. With no
        // cup the old sprite stays, but its object is hidden.
        if (Image* img = c->getComponent<Image>(); img && cup)
            img->sprite = cup->id == LIB_CUP_ID ? libCupIcon : cup->id == UNION_CUP_ID ? unionCupIcon : championCupIcon;
    }
}

// The club's league is looked up in the career when the row is tapped, not taken from the row's
// data; without a career an empty index is passed.
void LeagueLeaderBoardRender::onClickRender() {
    ARender::onClickRender();
    const auto& career = CookieForLeague::currentLeagueData();
    if (const TeamStatusVO* t = dataAs<TeamStatusVO>())
        TeamInfoView::create(
            t->id, career ? WorldSimulator::getTeamLeagueIndex(World::loaded(), t->id, *career) : std::string(), 0);
}

void LeagueLeaderBoardRender::registerTemplate() {
    Templates::add("ui/league/LeagueLeaderBoardRender", [](Object* parent) {
        using K = StandingsKit;
        const Color ink = StandingsColors::INK;
        Image* card = ListKit::row(parent, "LeagueLeaderBoardRender", K::ROW_H);
        // The card lies inside the row object: the component goes on the row, the cells on the
        // card, which is the "Panel" of the paths.
        Object* row = card->object().parent();
        Object* panel = &card->object();
        Object* info = Style::element("info", panel);
        // info fills the whole card, so the columns inside it are measured from the same left edge
        // as the numbers placed directly on the panel.
        info->getComponent<RectTransform>()->stretch();
        ListKit::cell(info, "orderTxt", ORDER_X, ORDER_W, TypeSize::caption, ink, TextAnchor::MiddleCenter, true);
        // Both arrows occupy the same spot, as a club is expected to be in one zone at most.
        ListKit::icon(info, "up", StandingsArt::icon(StandingsIcon::Up), ARROW_X, ARROW_SIZE);
        ListKit::icon(info, "down", StandingsArt::icon(StandingsIcon::Down), ARROW_X, ARROW_SIZE);
        ListKit::icon(info, "cup", StandingsArt::icon(StandingsIcon::ChampionCup), CUP_X, CUP_SIZE);
        ListKit::cell(info, "nameTxt", NAME_X, NAME_W, TypeSize::caption, ink, TextAnchor::MiddleLeft, true);
        const char* nums[] = {"pTxt", "wTxt", "dTxt", "lTxt", "gfTxt", "gaTxt", "gdTxt"};
        // Columns follow each other without gaps: gdTxt, at i = 6, starts at 324 + 45 * 6 = 594
        // and ends at 639, where ptsTxt begins. Widening NUM_W or adding a column means moving
        // PTS_X too.
        for (int i = 0; i < 7; ++i)
            ListKit::cell(panel, nums[i], NUM_X + NUM_W * static_cast<float>(i), NUM_W, TypeSize::caption, ink);
        ListKit::cell(panel, "ptsTxt", PTS_X, PTS_W, TypeSize::caption, ink, TextAnchor::MiddleCenter, true);
        auto* r = row->addComponent<LeagueLeaderBoardRender>();
        // refreshView() picks among these three, so a row built without them would have no sprite
        // to show for its cup.
        r->championCupIcon = StandingsArt::icon(StandingsIcon::ChampionCup);
        r->unionCupIcon = StandingsArt::icon(StandingsIcon::UnionCup);
        r->libCupIcon = StandingsArt::icon(StandingsIcon::LibCup);
        return row;
    });
    // These are the paths refreshView() writes to; a cell renamed in the template has to be
    // renamed there and here as well.
    ViewPaths::declare("ui/league/LeagueLeaderBoardRender",
                       {"Panel", "Panel/info/orderTxt", "Panel/info/nameTxt", "Panel/pTxt", "Panel/wTxt", "Panel/dTxt",
                        "Panel/lTxt", "Panel/gfTxt", "Panel/gaTxt", "Panel/gdTxt", "Panel/ptsTxt", "Panel/info/up",
                        "Panel/info/down", "Panel/info/cup"});
}
