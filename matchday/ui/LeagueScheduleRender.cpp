/*
 * Shows one fixture of a schedule: its week, the pairing, the score and, where the user's side
 * played, the user's own goals and assists. refreshView() asks myLine() for that last text and
 * lets the result decide how much height the pairing gets. The score box is coloured by boxColor()
 * from the view of the team selected in the enclosing ALeagueLeaderBoard, so the row has to sit
 * under such a view for the colour to follow the selection. The colours themselves are set by the
 * template.
 */
#include "matchday/ui/LeagueScheduleRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/ALeagueLeaderBoard.h"
#include "simulation/CupSimulator.h"
#include "simulation/ScheduleVO.h"

using namespace eng;
using namespace eng::ui;

namespace {
constexpr float SCHEDULE_ROW_H = 84;
/** Bottom inset of the pairing over the user's line. */
constexpr float VS_BOTTOM = 30;

// Null when the path or its Text is absent, which lets the callers skip that cell.
Text* textAt(Object& row, const std::string& path) {
    Object* o = row.find(path);
    return o ? o->getComponent<Text>() : nullptr;
}
}  // namespace

// Returns an empty string whenever there is nothing to tell: no career, a match not played yet, a
// cup without a status, a match without the user's side, or a round without a record.
std::string LeagueScheduleRender::myLine(const ScheduleVO& e) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo || !e.isDone) return {};
    int side = 0, n = 0;
    const std::vector<RoundRecords>* records = nullptr;
    if (e.isLeague()) {
        side = vo->myTeam;
        // League records are indexed by the league round and cup records by the cup's own round,
        // so list and number have to be chosen together.
        records = &vo->records;
        n = e.round;
    } else {
        const CupStatusVO* s = CupSimulator::getCupStatusVO(e.cupID, *vo);
        if (!s) return {};
        // The user's side in a cup is asked for per cup and need not be myTeam; 0 means none and
        // is rejected below.
        side = CupSimulator::getMyTeamByCup(World::loaded(), *s, *vo);
        records = &s->records;
        n = e.cupRound;
    }
    if (side == 0 || (e.team1 != side && e.team2 != side)) return {};
    // Rounds count from 1 and the list from 0, so round 3 reads entry 2 and needs at least three
    // entries. A round of 0 must be stopped here, as 0 - 1 would become a huge index once cast to
    // size_t.
    if (n < 1 || static_cast<int>(records->size()) < n) return {};
    const RoundRecords& r = (*records)[static_cast<size_t>(n - 1)];
    return LM::getText("myGoalAndAssit", r.playerGoals, r.assist);
}

// Judges the result from one side. At 1 - 3 the box takes loseColor if team1 is selected and
// winColor if team2 is. Any selection other than team1, including 0, is read from team2's side.
Color LeagueScheduleRender::boxColor(const ScheduleVO& e, int selectedTeam) const {
    if (e.team1Goals == e.team2Goals) return drawColor;
    const bool lost = selectedTeam == e.team1 ? e.team1Goals < e.team2Goals : e.team1Goals > e.team2Goals;
    return lost ? loseColor : winColor;
}

void LeagueScheduleRender::refreshView() {
    ARender::refreshView();
    const ScheduleVO* e = dataAs<ScheduleVO>();
    if (!e) return;
    Object& row = object();
    if (Text* t = textAt(row, "Panel/roundTxt")) t->setText(LM::getText("week_", e->round));
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    if (Text* t = textAt(row, "Panel/Panel/vsTxt"))
        t->setText(TeamsConfigProxy::instance().nickOf(e->team1, career) + " - " +
                   TeamsConfigProxy::instance().nickOf(e->team2, career));
    const std::string mine = myLine(*e);
    if (Object* g = row.find("Panel/Panel/goalTxt")) {
        // An inactive line leaves no gap, because the pairing is stretched over its place just
        // below.
        g->setActive(!mine.empty());
        if (Text* t = g->getComponent<Text>()) t->setText(mine);
    }
    // The pairing takes the upper half over the user's line, or the whole height without one.
    if (Text* vs = textAt(row, "Panel/Panel/vsTxt"))
        vs->getComponent<RectTransform>()->stretch(0, mine.empty() ? 0 : VS_BOTTOM, 0, 0);
    Text* score = textAt(row, "Panel/scoreInfo/scoreTxt");
    Object* box = row.find("Panel/scoreInfo");
    Image* boxImg = box ? box->getComponent<Image>() : nullptr;
    // Both branches set the text and the colour, so a row that gets another fixture keeps nothing
    // of the previous score.
    if (e->isDone) {
        if (score) score->setText(std::to_string(e->team1Goals) + " - " + std::to_string(e->team2Goals));
        const ALeagueLeaderBoard* view = getComponentInParent<ALeagueLeaderBoard>();
        // Without an enclosing view the selection is 0, and the box is then coloured from team2's
        // side.
        if (boxImg) boxImg->color = boxColor(*e, view ? view->selectedTeam : 0);
    } else {
        if (score) score->setText("");
        // Alpha 0 makes the box invisible while its object stays active.
        if (boxImg) boxImg->color = Color(1, 1, 1, 0);
    }
}

void LeagueScheduleRender::registerTemplate() {
    Templates::add("ui/league/LeagueScheduleRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "LeagueScheduleRender", SCHEDULE_ROW_H);
        Object* row = card->object().parent();
        Object* panel = &card->object();
        ListKit::cell(panel, "roundTxt", 14, 150, TypeSize::small, StandingsColors::INK_MUTED, TextAnchor::MiddleLeft);
        Object* mid = Style::element("Panel", panel);
        // The side insets keep the pairing clear of its neighbours: roundTxt ends at 14 + 150 =
        // 164, before 170, and the score box takes 14 + 112 = 126 units from the right edge, less
        // than 140.
        mid->getComponent<RectTransform>()->stretch(170, 6, 140, 6);
        Text* vs =
            Style::text(mid, "vsTxt", "", TypeSize::caption, StandingsColors::INK, TextAnchor::MiddleCenter, true);
        vs->getComponent<RectTransform>()->stretch(0, VS_BOTTOM, 0, 0);
        vs->bestFit = true;
        vs->minFontSize = 19;  // readable; two long club names end in "…" (the team card has them whole)
        vs->ellipsis = true;
        Text* goal =
            Style::text(mid, "goalTxt", "", TypeSize::small, StandingsColors::WIN, TextAnchor::MiddleCenter, true);
        // The top inset matches VS_BOTTOM: on a card of the full 84 units the middle part is 84 -
        // 6 - 6 = 72 high, so 72 - 42 leaves 30 for this line, where the pairing's area starts. A
        // change to the row height or to either inset needs the others adjusted.
        goal->getComponent<RectTransform>()->stretch(0, 0, 0, 42);
        goal->bestFit = true;
        goal->minFontSize = 14;
        Image* box = Style::image(panel, "scoreInfo", Color(1, 1, 1, 0), Style::roundedSmall());
        box->getComponent<RectTransform>()->place({1, 0.5f}, {-14, 0}, {112, 52}, {1, 0.5f});
        box->raycastTarget = false;
        Text* score =
            Style::text(&box->object(), "scoreTxt", "", TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
        score->getComponent<RectTransform>()->stretch();
        auto* r = row->addComponent<LeagueScheduleRender>();
        // boxColor() returns these three, so they must be set before the first refresh of a played
        // match.
        r->winColor = StandingsColors::WIN;
        r->loseColor = StandingsColors::LOSE;
        r->drawColor = StandingsColors::DRAW;
        r->canClick = false;
        return row;
    });
    // Lists the cells refreshView() looks up by name, so the template, those lookups and this list
    // have to change together.
    ViewPaths::declare("ui/league/LeagueScheduleRender", {"Panel/roundTxt", "Panel/Panel/vsTxt", "Panel/Panel/goalTxt",
                                                          "Panel/scoreInfo", "Panel/scoreInfo/scoreTxt"});
}
