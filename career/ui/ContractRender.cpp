/*
 * Fills an offer row from its PendingContractVO and reports a tap on it. refreshView looks up the
 * club, then the league and nation through the club, and takes the state badge from badgeOf.
 * onClickRender sends the offer up the object tree as a message, so the row needs no link to the
 * screen that handles it. The parts are found by the paths that registerTemplate builds, so names
 * there and here must change together.
 */
#include "career/ui/ContractRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/WizardKit.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/PendingContractVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ViewParts.h"
#include "matchday/ui/TeamStarBar.h"

using namespace eng;
using namespace eng::ui;

// The order of the tests is the priority: a closed offer shows as closed even if the club had
// accepted or the terms were raised.
ContractRender::Badge ContractRender::badgeOf(const PendingContractVO& c) const {
    if (c.closed) return {"contract_closed", closedColor};
    if (c.teamAccepted) return {"contract_accepted", acceptedColor};
    // An original value of 0 does not count as a base for comparison. With orgSalary 1000 and a
    // salary of 1200 the offer is raised; with orgSalary 0 the same salary raises nothing. One
    // raised term is enough.
    const bool raised = (c.orgTransferFee != 0 && c.orgTransferFee < c.contract.transterFee) ||
                        (c.orgSalary != 0 && c.orgSalary < c.contract.salary);
    if (raised) return {"contract_nego", newContractColor};
    return {"", Color::white()};
}

void ContractRender::refreshView() {
    ARender::refreshView();
    const PendingContractVO* c = dataAs<PendingContractVO>();
    if (!c) return;
    // A club that is not found leaves league and nation null too, and the row then shows a bare
    // dash, no nation text and 0 stars.
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(c->team, CookieForLeague::currentLeagueData().get());
    LeagueVOPtr league = team ? LeagueConfProxy::instance().getLeagueVOByIndex(team->initLeagueIndex) : nullptr;
    viewparts::setText(object(), "Panel/Text",
                       (league ? league->name : std::string()) + " - " + (team ? team->name : std::string()));
    NationVOPtr nation = team ? NationConfProxy::instance().getNationByID(team->nationID) : nullptr;
    viewparts::setText(object(), "Panel/flag/Text", nation ? nation->nick.substr(0, 3) : std::string());
    if (auto* stars = viewparts::part<TeamStarBar>(object(), "Panel/stars")) stars->setStar(team ? team->star : 0);
    const Badge b = badgeOf(*c);
    // Set in both cases, so a refresh also hides a badge left from an earlier state.
    viewparts::show(object(), "Panel/status", !b.key.empty());
    if (!b.key.empty()) {
        if (auto* img = viewparts::part<Image>(object(), "Panel/status")) img->color = b.color;
        viewparts::setText(object(), "Panel/status/Text", LM::getText(b.key));
    }
}

void ContractRender::onClickRender() {
    const PendingContractVO* c = dataAs<PendingContractVO>();
    if (!c) return;
    bool inFirstList = false;
    // The search starts at the row's parent and climbs to the root; the tint is for rows that sit
    // somewhere below a ChooseFirstContractView.
    for (Object* o = object().parent(); o; o = o->parent())
        if (o->getComponent<ChooseFirstContractView>()) inFirstList = true;
    if (inFirstList)
        if (auto* img = viewparts::part<Image>(object(), "Panel")) img->color = Color(0, 200.0f / 255, 0);
    // The local copy stays valid if a receiver rebuilds or drops the rows while it handles the
    // message.
    const PendingContractVO offer = *c;
    MessageTable::sendUpwards(object(), "onChooseContract", offer);
}

void ContractRender::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Image* card = WizardKit::row(parent, "ContractRender", 112);
        // The component goes on the card's parent, which is why the paths in refreshView begin
        // with "Panel".
        Object* row = card->object().parent();
        Image* flag = WizardKit::badge(&card->object(), "flag", 68);
        flag->getComponent<RectTransform>()->place({0, 0.5f}, {22, 0}, {68, 68}, {0, 0.5f});
        Text* name =
            Style::text(&card->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
        name->getComponent<RectTransform>()->place({0, 1}, {110, -14}, {330, 48}, {0, 1});
        name->bestFit = true;
        // Club and league names are shown as written, without reading markup in them.
        name->richText = false;
        // The label lets taps through to the card beneath it.
        name->raycastTarget = false;
        TeamStarBar* stars = TeamStarBar::build(&card->object(), "stars", 26);
        stars->getComponent<RectTransform>()->place({0, 0}, {110, 18}, {150, 26}, {0, 0});
        Image* status = Style::image(&card->object(), "status", Palette::primary, Style::pill());
        status->getComponent<RectTransform>()->place({1, 0.5f}, {-20, 0}, {150, 48}, {1, 0.5f});
        status->raycastTarget = false;
        Text* st = Style::text(&status->object(), "Text", "", TypeSize::small, Palette::textDark,
                               TextAnchor::MiddleCenter, true);
        st->getComponent<RectTransform>()->stretch(8, 2, 8, 2);
        st->bestFit = true;
        st->raycastTarget = false;
        // The badge stays hidden until refreshView has an offer with a state to show.
        status->object().setActive(false);
        row->addComponent<ContractRender>();
        return row;
    });
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "Panel/Text", "Panel/flag", "Panel/stars", "Panel/status", "Panel/status/Text"});
}
