/*
 * Fills a transfer-list row from its offer and the loaded career, and passes a tap up the object
 * tree to the list's screen. The club's league, table place and promotion or relegation state are
 * looked up in the loaded world on each refresh, not read from the offer. ContractKit decides
 * whether a badge shows and with which text, while its colour comes from the row's own fields,
 * which the template sets.
 */
#include "career/ui/ContractRenderWithOrder.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/CareerArt.h"
#include "career/ui/ContractKit.h"
#include "career/ui/ContractListView.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/PendingContractVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/ViewParts.h"
#include "kickscene/scene/kits/KitIcons.h"
#include "matchday/ui/TeamStarBar.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

using namespace eng;
using namespace eng::ui;
using viewparts::setText;
using viewparts::show;

// Without an offer or a career it stops after the base refresh and leaves the labels as they were.
void ContractRenderWithOrder::refreshView() {
    ARender::refreshView();
    const PendingContractVO* p = dataAs<PendingContractVO>();
    const auto& career = CookieForLeague::currentLeagueData();
    if (!p || !career) return;  // an offer belongs to a career
    const std::string league = WorldSimulator::getTeamLeagueIndex(World::loaded(), p->team, *career);
    LeagueVOPtr lv = LeagueConfProxy::instance().getLeagueVOByIndex(league);
    // Reads as "league - club (place)", for example "First League - Rovers (3)". An unknown league
    // leaves its name empty, so the text then begins with " - ".
    setText(object(), "Panel/Text",
            (lv ? lv->name : std::string()) + " - " + TeamsConfigProxy::instance().nameOf(p->team, career.get()) +
                " (" + std::to_string(StatisticsUtil::getTeamOrder(World::loaded(), *career, p->team)) + ")");
    TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(p->team, career.get());
    // The flag follows the club's initLeagueIndex, not the league named in the label, so the two
    // come from separate lookups. Nation 0 stands in when the club or that league isn't found.
    LeagueVOPtr initial = club ? LeagueConfProxy::instance().getLeagueVOByIndex(club->initLeagueIndex) : nullptr;
    if (auto* flag = viewparts::part<Image>(object(), "Panel/flag"))
        flag->sprite = KitIcons::flag(initial ? initial->nationID : 0);
    if (auto* stars = viewparts::part<TeamStarBar>(object(), "Panel/stars")) stars->setStar(club ? club->star : 0);
    // Both arrows are set on or off at each refresh, so a row given another offer doesn't keep an
    // old arrow.
    show(object(), "Panel/up", StatisticsUtil::isInUpgrade(World::loaded(), *career, p->team));
    show(object(), "Panel/down", StatisticsUtil::isInDegrade(World::loaded(), *career, p->team));
    std::string key;
    Color color;
    const bool badge = ContractKit::rowStatus(*p, key, color);
    // Replaces the colour rowStatus wrote. The order matters: an offer both closed and accepted
    // gets closedColor, and newContractColor is what remains for a badge that is neither.
    if (badge) color = p->closed ? closedColor : p->teamAccepted ? acceptedColor : newContractColor;
    show(object(), "Panel/status", badge);
    if (badge) {
        setText(object(), "Panel/status/Text", LM::getText(key));
        if (auto* img = viewparts::part<Image>(object(), "Panel/status")) img->color = color;
    }
}

// The search starts at the row itself, climbs parent by parent and stops at the first
// ContractListView, so the tap is delivered at most once.
void ContractRenderWithOrder::onClickRender() {
    ARender::onClickRender();
    const PendingContractVO* p = dataAs<PendingContractVO>();
    if (!p) return;
    // Sent upwards: the transfer list takes it; a row elsewhere has no receiver.
    for (Object* o = &object(); o; o = o->transform().parent() ? &o->transform().parent()->object() : nullptr)
        if (auto* list = o->getComponent<ContractListView>()) {
            list->onChooseContract(*p);
            return;
        }
}

void ContractRenderWithOrder::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        Image* card = ListKit::row(parent, "ContractRenderWithOrder", ROW_H);
        // ListKit::row returns the card, and the row is its parent. The component sits on the
        // parent, which is why the paths it looks up start with "Panel", the card.
        Object* row = card->object().transform().parent() ? &card->object().transform().parent()->object() : nullptr;
        auto* r = row->addComponent<ContractRenderWithOrder>();
        // The header gives these colours no values of their own, so they must be set here before a
        // badge is drawn.
        r->acceptedColor = ContractKit::ACCEPTED;
        r->newContractColor = ContractKit::NEGOTIATED;
        r->closedColor = ContractKit::CLOSED;
        Object* panel = &card->object();
        ListKit::icon(panel, "flag", nullptr, 56, 64);
        Text* name =
            ListKit::cell(panel, "Text", 104, 420, TypeSize::body, Palette::textDark, TextAnchor::MiddleLeft, true);
        name->getComponent<RectTransform>()->setAnchoredPosition({104, 18});
        TeamStarBar* stars = TeamStarBar::build(panel, "stars", 24);
        // The name is raised by 18 and the stars are lowered by 26 to fit both in the row. At
        // centre 184 and width 160 the stars start at 184 - 80 = 104, level with the name's left
        // edge.
        stars->getComponent<RectTransform>()->place({0, 0.5f}, {184, -26}, {160, 24}, {0.5f, 0.5f});
        // Both arrows share one spot at 540, so they would overlap if they were shown together.
        ListKit::icon(panel, "up", CareerArt::up(), 540, 40);
        ListKit::icon(panel, "down", CareerArt::down(), 540, 40);
        Image* status = ContractKit::badge(panel, "status", {130, 44}, TypeSize::caption);
        // Hangs on the right edge: the centre is 80 units in and half the width is 65, which
        // leaves a gap of 15.
        status->getComponent<RectTransform>()->place({1, 0.5f}, {-80, 0}, {130, 44}, {0.5f, 0.5f});
        return row;
    });
    ViewPaths::declare(TEMPLATE, {"Panel", "Panel/Text", "Panel/flag", "Panel/stars", "Panel/up", "Panel/down",
                                  "Panel/status", "Panel/status/Text"});
}
