/*
 * Shows a league that unfolds into its clubs when tapped. Folding is done by data: showTeams fills
 * the nested list and hideTeams hands it an empty one, while _showTeams remembers which tap comes
 * next. The row finds the picker it sits in by walking up its parents, reports its unfolding there
 * and uses the picker's filter to decide which clubs appear.
 */
#include "career/ui/LeageueWithTeamRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/ChooseLeagueAndTeamView.h"
#include "career/ui/WizardKit.h"
#include "core/DataProviderUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/ViewParts.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Starts at the row itself and climbs to the root. Null means the row is used outside a picker,
// which the callers allow for.
ChooseLeagueAndTeamView* teamPickerOf(Object& row) {
    for (Object* o = &row; o; o = o->parent())
        if (auto* p = o->getComponent<ChooseLeagueAndTeamView>()) return p;
    return nullptr;
}

}  // namespace

// A row without a league keeps its earlier texts. The flag label takes the first three bytes of
// the nation's nick, so "ABCD" gives "ABC"; a shorter nick is used whole and an unknown nation
// leaves the label empty.
void LeageueWithTeamRender::refreshView() {
    ARender::refreshView();
    const LeagueVOPtr* l = dataAs<LeagueVOPtr>();
    if (!l || !*l) return;
    viewparts::setText(object(), "league/Text", (*l)->name);
    NationVOPtr n = NationConfProxy::instance().getNationByID((*l)->nationID);
    viewparts::setText(object(), "league/flag/Text", n ? n->nick.substr(0, 3) : std::string());
}

void LeageueWithTeamRender::onClickRender() {
    ARender::onClickRender();
    SoundManager::playSound(&SoundManager::selectSomething);
    if (_showTeams)
        hideTeams();
    else
        showTeams();
}

// The list is filled before the picker is told, so the picker meets a row that already has its
// clubs. _showTeams is still false during that call and turns true only afterwards.
void LeageueWithTeamRender::showTeams() {
    setTeams();
    if (ChooseLeagueAndTeamView* p = teamPickerOf(object())) p->onChooseLeague(*this);
    _showTeams = true;
    // The target is worked out from the row's rotation, not from the arrow's current one. Tapping
    // again in mid-turn therefore never adds up angles: open is always a quarter turn from the
    // row, closed is level with it.
    if (Object* a = object().find("league/arrow"))
        Tweens::rotateLocal(a->transform(), object().transform().localRotation() * Quat::euler(0, 0, -90),
                            ARROW_SECONDS);
}

// Empties the list but leaves the "teams" object active, and does not notify the picker.
void LeageueWithTeamRender::hideTeams() {
    if (auto* list = viewparts::part<SimpleVList>(object(), "teams"))
        list->setDataProvider(DataProviderUtil::getDataProvier(std::vector<TeamVOPtr>{}));
    _showTeams = false;
    if (Object* a = object().find("league/arrow"))
        Tweens::rotateLocal(a->transform(), object().transform().localRotation(), ARROW_SECONDS);
}

// Starts from an empty vector, so a missing league, career or status entry clears the list instead
// of leaving old clubs in it. A club is skipped when its id finds no team or the picker's filter
// refuses it; without a picker there is no filter.
void LeageueWithTeamRender::setTeams() {
    const LeagueVOPtr* l = dataAs<LeagueVOPtr>();
    const auto& c = CookieForLeague::currentLeagueData();
    std::vector<TeamVOPtr> teams;
    ChooseLeagueAndTeamView* p = teamPickerOf(object());
    if (l && *l && c)
        if (const std::vector<TeamStatusVO>* ts = c->teamsStatus.find((*l)->index))
            for (const TeamStatusVO& t : *ts)
                if (TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(t.id, c.get());
                    team && (!p || p->teamFilter(*team)))
                    teams.push_back(team);
    if (auto* list = viewparts::part<SimpleVList>(object(), "teams"))
        list->setDataProvider(DataProviderUtil::getDataProvier(teams));
}

// Switches only the visibility of the two parts; _showTeams, the list's data and the arrow stay as
// they were. hideLeague in turn leaves "teams" alone.
void LeageueWithTeamRender::showLeague() {
    viewparts::show(object(), "league", true);
    viewparts::show(object(), "teams", false);
}

void LeageueWithTeamRender::hideLeague() {
    viewparts::show(object(), "league", false);
}

void LeageueWithTeamRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Object* row = Style::element("LeageueWithTeamRender", parent);
        // Two stacked columns, each with a fitter that follows its contents: when clubs arrive the
        // inner one grows, and the row grows with it.
        auto* col = row->addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->childControlHeight = true;
        col->spacing = 6;
        row->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        Image* league = Style::image(row, "league", Palette::surface, Style::roundedSmall());
        auto* le = league->object().addComponent<LayoutElement>();
        // Minimum and preferred height are both 96, so the league bar keeps its height however
        // many clubs unfold below it.
        le->preferredHeight = le->minHeight = 96;
        Image* flag = WizardKit::badge(&league->object(), "flag", 64);
        flag->getComponent<RectTransform>()->place({0, 0.5f}, {20, 0}, {64, 64}, {0, 0.5f});
        Text* name =
            Style::text(&league->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
        // The insets clear the neighbours: the flag covers 20 to 84 from the left and the name
        // starts at 104; the arrow reaches 64 from the right and the name stops at 80.
        name->getComponent<RectTransform>()->stretch(104, 8, 80, 8);
        name->bestFit = true;
        // The label and the arrow ignore touches, so they do not catch a tap meant for the league
        // bar beneath.
        name->raycastTarget = false;
        Text* arrow = Style::text(&league->object(), "arrow", ">", TypeSize::heading, Palette::accent,
                                  TextAnchor::MiddleCenter, true);
        arrow->getComponent<RectTransform>()->place({1, 0.5f}, {-40, 0}, {48, 48}, {0.5f, 0.5f});
        arrow->raycastTarget = false;
        // The clubs, unfolded below the league.
        Object* teams = Style::element("teams", row);
        auto* tcol = teams->addComponent<VerticalLayoutGroup>();
        tcol->childControlWidth = true;
        tcol->childForceExpandWidth = true;
        tcol->spacing = 6;
        // The inset of 30 on one side sets the clubs off from their league.
        tcol->padding = {30, 0, 0, 0};
        teams->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        teams->addComponent<SimpleVList>()->renderPrefab = "ui/league/TextRender";
        row->addComponent<LeageueWithTeamRender>();
        return row;
    });
    ViewPaths::declare(TEMPLATE, {"league", "league/Text", "league/flag", "league/arrow", "teams"});
}
