/*
 * Fills a pop-up card with one team's figures in a single competition. create instantiates the
 * template and stores the team and competition, then start reads the career in memory once and
 * writes the texts. An empty leagueIndex selects the cup branch, and any other value the league
 * branch. Both branches look for the team's record, from which the shared end of start works out
 * the win, draw and goal lines. The close button and the back key both end in close.
 */
#include "matchday/ui/TeamInfoView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/BtnSound.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/ui/StandingsKit.h"
#include "matchday/ui/TeamStarBar.h"
#include "simulation/CupSimulator.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>

using namespace eng;
using namespace eng::ui;

namespace {

// Width and height of the card. The name and cup lines take their width from it, less 80 units of
// margin.
constexpr Vec2 INFO_CARD{640, 900};

// Shared by the scorer and assist lines; count picks the number to show from a row. The "N/A" text
// is built first and stays if no row belongs to the team.
template <class Row, class Count>
std::string bestOf(const std::string& key, const std::vector<Row>& sorted, int team, Count count) {
    std::string s = LM::getText(key, std::string("N/A"), std::string("0"), std::string("N/A"));
    // The list is sorted for the whole competition, so the first match is the team's best player
    // and its index gives the place: a first match at index 2 is shown as place 3. Without the
    // break a weaker team-mate further down would overwrite it.
    for (size_t i = 0; i < sorted.size(); ++i)
        if (sorted[i].team == team) {
            s = LM::getText(key, sorted[i].name, count(sorted[i]), static_cast<int>(i) + 1);
            break;
        }
    // Runs after either text is chosen, so the "N/A" version gets its line breaks too.
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

// Returns a pointer into the given list, not a copy, so it is good only while that list lives
// unchanged. A team that is not in the list gives nullptr.
const TeamStatusVO* recordOf(const std::vector<TeamStatusVO>& list, int team) {
    for (const TeamStatusVO& t : list)
        if (t.id == team) return &t;
    return nullptr;
}

// Does nothing when the text object is gone, so callers need no check of their own.
void setInfoText(const Weak<Text>& w, const std::string& value) {
    if (Text* t = w.get()) t->setText(value);
}

}  // namespace

// Returns nullptr when the template gives no object or the object lacks this component. start
// reads the three fields, so they have to be set before it runs.
TeamInfoView* TeamInfoView::create(int teamID, const std::string& leagueIndex, int cupID) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<TeamInfoView>() : nullptr;
    if (!v) return nullptr;
    v->teamID = teamID;
    v->leagueIndex = leagueIndex;
    v->cupID = cupID;
    return v;
}

std::string TeamInfoView::scorerLine(const std::vector<PlayerScoreVO>& sorted, int team) {
    return bestOf("topScorerForTeam", sorted, team, [](const PlayerScoreVO& r) { return r.goals; });
}

std::string TeamInfoView::assistLine(const std::vector<PlayerAssitVO>& sorted, int team) {
    return bestOf("topAssistForTeam", sorted, team, [](const PlayerAssitVO& r) { return r.assits; });
}

// Compares goals only, so a match settled in some other way after level goals counts as a draw.
// Results of 2-1, 0-0 and 1-3 give "1/1/1", and an empty list gives "0/0/0".
std::string TeamInfoView::winDrawLose(const std::vector<SimpleRoundRecords>& records) {
    int w = 0, d = 0, l = 0;
    for (const SimpleRoundRecords& r : records) {
        if (r.myTeamGoals > r.opponentGoals)
            ++w;
        else if (r.myTeamGoals < r.opponentGoals)
            ++l;
        else
            ++d;
    }
    return std::to_string(w) + "/" + std::to_string(d) + "/" + std::to_string(l);
}

// Needs both a team and a loaded career; without either the card keeps its empty texts. The star
// rating is set before the branches because it does not depend on the competition.
void TeamInfoView::start() {
    const auto& vo = CookieForLeague::currentLeagueData();
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(teamID, vo.get());
    if (!team || !vo) return;
    if (TeamStarBar* bar = object().getComponentInChildren<TeamStarBar>(true)) bar->setStar(team->star);
    Object* cupLine = object().find("Panel/cup");
    const TeamStatusVO* record = nullptr;
    if (leagueIndex.empty()) {
        CupVOPtr cup = CupConfProxy::instance().getCupVO(cupID);
        const CupStatusVO* status = CupSimulator::getCupStatusVO(cupID, *vo);
        const World world = World::loaded();
        if (cupLine) {
            cupLine->setActive(true);
            if (Text* t = cupLine->getComponentInChildren<Text>(true)) t->setText(cup ? cup->name : std::string());
        }
        setInfoText(nameTxt, team->name);
        // Name and cup line are already written at this point, so a cup without configuration or
        // status still shows whose card it is.
        if (!cup || !status) return;
        record = recordOf(status->teamsStatus, teamID);
        // Hides the whole row behind the text, not just the text, once the group stage is over.
        // With 6 group rounds the row shows up to round 6 and is gone from round 7.
        if (Text* t = r1.get())
            if (Object* line = t->object().parent()) line->setActive(status->round <= cup->totalRoundsInGroupStage());
        // The last value is the number of matches played: one less than the current round, capped
        // at the cup's total. In round 4 it is 3.
        if (record)
            setInfoText(
                r1, LM::getText("orderAndPoints_", CupSimulator::getTeamOrderInGroupStage(world, teamID, status, *vo),
                                record->points(), std::min(cup->totalRounds(), status->round - 1)));
        setInfoText(r3, scorerLine(CupSimulator::getTopScores(world, *vo, cupID, true), teamID));
        setInfoText(r4, assistLine(CupSimulator::getTopAssisters(world, *vo, cupID, true), teamID));
    } else {
        // The league's name goes on the name line instead, so the cup's own line is switched off.
        if (cupLine) cupLine->setActive(false);
        LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(leagueIndex);
        setInfoText(nameTxt, team->name + " - " + (league ? league->name : std::string()));
        if (const std::vector<TeamStatusVO>* teams = vo->teamsStatus.find(leagueIndex))
            record = recordOf(*teams, teamID);
        // Played matches are counted as in the cup branch. A league without configuration has a
        // cap of 0, so the count cannot rise above 0.
        if (record)
            setInfoText(
                r1, LM::getText("orderAndPoints_", StatisticsUtil::getTeamOrder(World::loaded(), *vo, teamID, nullptr),
                                record->points(), std::min(league ? league->totalRounds : 0, vo->round - 1)));
        setInfoText(r3, scorerLine(StatisticsUtil::getTopScores(World::loaded(), *vo, leagueIndex, true), teamID));
        setInfoText(r4, assistLine(StatisticsUtil::getTopAssister(World::loaded(), *vo, leagueIndex, true), teamID));
    }
    // The record lines r2 and r5 stay empty for a team that has no status in this competition. The
    // scorer and assist lines are already filled, as they do not need the record.
    if (!record) return;
    setInfoText(r2, LM::getText("winDrawLose_", winDrawLose(record->simpleRoundRecords)));
    int goals = 0, conceded = 0;
    for (const SimpleRoundRecords& r : record->simpleRoundRecords) {
        goals += r.myTeamGoals;
        conceded += r.opponentGoals;
    }
    // Goals for, goals against and their difference, in that order: 5 and 3 give 2, and 3 and 5
    // give -2.
    setInfoText(r5, LM::getText("goalAndcleansheet_", goals, conceded, goals - conceded));
}

// The button and the back key can both call this. The flag makes a second call do nothing, so the
// click sounds once and the object is destroyed once.
void TeamInfoView::close() {
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    Object::destroy(&object());
}

void TeamInfoView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "TeamInfoView", "teamCard", INFO_CARD);
        // Lifts the card above the tables frame, its tabs and the post-match screens, which all
        // use lower orders.
        if (auto* c = p.root->getComponent<Canvas>()) c->sortingOrder = StandingsKit::POPUP_ORDER;
        auto* view = p.root->addComponent<TeamInfoView>();
        Text* name =
            Style::text(p.panel, "nameTxt", "", TypeSize::heading, Palette::text, TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->place({0.5f, 1}, {0, -170}, {INFO_CARD.x - 80, 60}, {0.5f, 0.5f});
        name->bestFit = true;
        name->minFontSize = 20;
        view->nameTxt = name;
        Object* cup = Style::element("cup", p.panel);
        cup->getComponent<RectTransform>()->place({0.5f, 1}, {0, -222}, {INFO_CARD.x - 80, 40}, {0.5f, 0.5f});
        Text* cupName =
            Style::text(cup, "Text", "", TypeSize::caption, Palette::accent, TextAnchor::MiddleCenter, true);
        cupName->getComponent<RectTransform>()->stretch();
        cupName->bestFit = true;
        TeamStarBar* stars = TeamStarBar::build(p.panel, "stars", 44);
        stars->getComponent<RectTransform>()->place({0.5f, 1}, {0, -276}, {220, 44}, {0.5f, 0.5f});
        Object* lines = Style::element("lines", p.panel);
        lines->getComponent<RectTransform>()->stretch(40, 40, 40, 320);
        auto* col = lines->addComponent<VerticalLayoutGroup>();
        col->childControlHeight = true;  // each row takes its preferred height
        col->spacing = 12;
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        // Rows 3 and 4 are taller because the scorer and assist texts can break into several
        // lines. The five heights and four gaps of 12 add up to 490 units.
        const float heights[] = {78, 78, 104, 104, 78};
        // Same order as the rows built below, so row i + 1 fills the field of the same number.
        Weak<Text>* fields[] = {&view->r1, &view->r2, &view->r3, &view->r4, &view->r5};
        for (int i = 0; i < 5; ++i) {
            Image* line = Style::image(lines, "line" + std::to_string(i + 1), Palette::surface, Style::roundedSmall());
            line->getComponent<RectTransform>()->setSizeDelta({0, heights[i]});
            line->object().addComponent<LayoutElement>()->preferredHeight = heights[i];
            line->raycastTarget = false;
            Text* t = Style::text(&line->object(), "r" + std::to_string(i + 1), "", TypeSize::caption, Palette::text,
                                  TextAnchor::MiddleCenter);
            t->getComponent<RectTransform>()->stretch(20, 6, 20, 6);
            t->bestFit = true;
            t->minFontSize = 16;
            t->lineSpacing = 1.1f;
            *fields[i] = t;
        }
        // A weak handle, because the button and the back key keep this callback and must not reach
        // a view that is already gone.
        Weak<TeamInfoView> wv(view);
        auto close = [wv] {
            if (TeamInfoView* v = wv.get()) v->close();
        };
        // close() plays the click itself.
        if (auto* snd = p.closeBtn->getComponent<BtnSound>()) snd->destroy();
        p.closeBtn->onClick.add(close, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/closeBtn", "Panel/nameTxt", "Panel/cup", "Panel/stars",
                                  "Panel/lines/line1/r1", "Panel/lines/line5/r5"});
}
