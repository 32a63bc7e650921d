/*
 * Builds one row of the scorer list and fills it from the PlayerGoalAndAssitData it carries.
 * registerTemplate lays the row out in code under a template path; when a copy starts, it finds
 * its children by name and writes the text lineOf composes. The names "Text" and "icon" therefore
 * have to agree between the template, start and the paths declared for the view.
 */
#include "matchday/ui/PlayerHighLightsRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "matchday/ui/StandingsArt.h"
#include "simulation/PlayerGoalAndAssitData.h"

using namespace eng;
using namespace eng::ui;

std::string PlayerHighLightsRender::lineOf(const PlayerGoalAndAssitData& d, const LeagueStatusVO* career) {
    // The lookup takes the career as well as the id. A team that is not found leaves the name
    // empty, so the line then begins with the three spaces.
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(d.team, career);
    std::string s = (team ? team->name : std::string()) + "   ";
    // Two goals and one assist take "playerGA_ga", two goals alone "playerGA_g". Everything else
    // falls to "playerGA_a", so a record with neither would read as zero assists.
    if (d.goals > 0 && d.assist > 0)
        s += LM::getText("playerGA_ga", d.name, d.goals, d.assist);
    else if (d.goals > 0)
        s += LM::getText("playerGA_g", d.name, d.goals);
    else
        s += LM::getText("playerGA_a", d.name, d.assist);
    return s;
}

void PlayerHighLightsRender::start() {
    // Hidden before the data check, so a row without data shows neither the ball nor any text.
    if (Object* i = object().find("icon")) i->setActive(false);
    const PlayerGoalAndAssitData* d = dataAs<PlayerGoalAndAssitData>();
    if (!d) return;
    if (Object* o = object().find("Text"))
        if (Text* t = o->getComponent<Text>()) t->setText(lineOf(*d, CookieForLeague::currentLeagueData().get()));
}

void PlayerHighLightsRender::registerTemplate() {
    Templates::add("ui/league/PlayerHighLightsRender", [](Object* parent) {
        Object* row = Style::element("PlayerHighLightsRender", parent);
        row->getComponent<RectTransform>()->setSizeDelta({0, 56});
        row->addComponent<LayoutElement>()->preferredHeight = 56;
        Image* icon = Style::image(row, "icon", Color::white(), StandingsArt::icon(StandingsIcon::Ball));
        icon->getComponent<RectTransform>()->place({0, 0.5f}, {24, 0}, {32, 32}, {0.5f, 0.5f});
        icon->raycastTarget = false;
        Text* t = Style::text(row, "Text", "", TypeSize::caption, Palette::text, TextAnchor::MiddleLeft);
        t->getComponent<RectTransform>()->stretch(16, 0, 16, 0);
        t->bestFit = true;
        t->minFontSize = 14;
        t->horizontalOverflow = HorizontalWrap::Overflow;
        row->addComponent<PlayerHighLightsRender>()->canClick = false;
        return row;
    });
    ViewPaths::declare("ui/league/PlayerHighLightsRender", {"Text", "icon"});
}
