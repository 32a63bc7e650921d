/*
 * Writes one TeamStatusVO into the cells of a table row. refreshView picks the route by the
 * record's leagueIndex, each route works out the place and the games played in its own way, and
 * common fills the cells both share. The career is read again at each refresh and nothing is kept
 * in the row. The cell paths written here must match the names registerTemplate gives the cells.
 */
#include "matchday/ui/SimpleLeaderBoardRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

/** The columns both kinds of row share: name, won, drawn, lost, points, and the row's colour. */
void common(Object& row, const TeamStatusVO& t, bool mine, const LeagueStatusVO* career) {
    // career may be null on the cup route. A side that isn't found gets an empty name, which also
    // clears the name a reused row showed before.
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id, career);
    ListKit::setText(row, "Panel/info/nameTxt", team ? team->nick : std::string());
    ListKit::setText(row, "Panel/wTxt", std::to_string(t.win));
    ListKit::setText(row, "Panel/dTxt", std::to_string(t.draw));
    ListKit::setText(row, "Panel/lTxt", std::to_string(t.lose));
    ListKit::setText(row, "Panel/ptsTxt", std::to_string(t.points()));
    // The colour is set in both cases, because a row that is filled again for another side would
    // otherwise stay marked as the user's.
    if (Object* p = row.find("Panel"))
        if (Image* img = p->getComponent<Image>())
            img->color = mine ? StandingsColors::MY_ROW : StandingsColors::OTHER_ROW;
}
}  // namespace

void SimpleLeaderBoardRender::refreshView() {
    ARender::refreshView();
    const TeamStatusVO* t = dataAs<TeamStatusVO>();
    if (!t) return;
    if (t->leagueIndex.empty())
        refreshViewForCup();
    else
        refreshViewForLeague();
}

void SimpleLeaderBoardRender::refreshViewForLeague() {
    const TeamStatusVO* t = dataAs<TeamStatusVO>();
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!t || !vo) return;
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(t->leagueIndex);
    // The place comes from the whole table and not from the row's position, because the list may
    // hold only a part of it. If the list starts at table index 7, its first row is place 8, while
    // renderOrder + 1 would give 1.
    ListKit::setText(object(), "Panel/info/orderTxt",
                     std::to_string(StatisticsUtil::getTeamOrder(World::loaded(), *vo, t->id, nullptr)));
    // round is one ahead of the games played, and the cap stops the count at the end of the
    // season. With 38 rounds, round 12 gives 11, and round 39 or later gives 38. An unknown league
    // counts as 0 rounds, so the cell shows 0.
    ListKit::setText(object(), "Panel/pTxt", std::to_string(std::min(league ? league->totalRounds : 0, vo->round - 1)));
    common(object(), *t, t->id == vo->myTeam, vo.get());
}

void SimpleLeaderBoardRender::refreshViewForCup() {
    const TeamStatusVO* t = dataAs<TeamStatusVO>();
    if (!t) return;
    const auto& career = CookieForLeague::currentLeagueData();
    // A missing career leaves s null, and a null s leaves info null, so the tests on s below cover
    // the career too.
    const CupStatusVO* s = career ? CupSimulator::getCupStatusVO(t->cupID, *career) : nullptr;
    CupVOPtr info = s ? s->info(World::loaded()) : nullptr;
    // Here the row's position in the list is the place: renderOrder 0 reads 1.
    ListKit::setText(object(), "Panel/info/orderTxt", std::to_string(renderOrder + 1));
    // The same cap as for a league, with the cup's own number of rounds, and 0 when the cup or its
    // status isn't found.
    ListKit::setText(object(), "Panel/pTxt",
                     std::to_string(info && s ? std::min(info->totalRounds(), s->round - 1) : 0));
    // The test of s comes first because both *s and *career are dereferenced after it; without a
    // cup status no row is marked as the user's.
    common(object(), *t, s && t->id == CupSimulator::getMyTeamByCup(World::loaded(), *s, *career), career.get());
}

void SimpleLeaderBoardRender::registerTemplate() {
    Templates::add("ui/league/SimpleLeaderBoardRender", [](Object* parent) {
        const Color ink = StandingsColors::INK;
        Image* card = ListKit::row(parent, "SimpleLeaderBoardRender", 70);
        // ListKit::row returns the card's picture, and the row object is its parent. The component
        // goes on that parent, so its paths begin at "Panel".
        Object* row = card->object().parent();
        Object* panel = &card->object();
        Object* info = Style::element("info", panel);
        info->getComponent<RectTransform>()->stretch();
        ListKit::cell(info, "orderTxt", ORDER_X, ORDER_W, TypeSize::body, ink, TextAnchor::MiddleCenter, true);
        ListKit::cell(info, "nameTxt", NAME_X, NAME_W, TypeSize::body, ink, TextAnchor::MiddleLeft, true);
        const char* nums[] = {"pTxt", "wTxt", "dTxt", "lTxt"};
        // The four columns start at 330, 386, 442 and 498, and the last one ends at 554, which is
        // PTS_X. A change of NUM_W or of the number of columns has to move PTS_X as well.
        for (int i = 0; i < 4; ++i)
            ListKit::cell(panel, nums[i], NUM_X + NUM_W * static_cast<float>(i), NUM_W, TypeSize::body, ink);
        ListKit::cell(panel, "ptsTxt", PTS_X, PTS_W, TypeSize::body, ink, TextAnchor::MiddleCenter, true);
        row->addComponent<SimpleLeaderBoardRender>();
        return row;
    });
    ViewPaths::declare("ui/league/SimpleLeaderBoardRender",
                       {"Panel", "Panel/info/orderTxt", "Panel/info/nameTxt", "Panel/pTxt", "Panel/wTxt", "Panel/dTxt",
                        "Panel/lTxt", "Panel/ptsTxt"});
}
