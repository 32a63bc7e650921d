/*
 * Builds a career-history row and fills it from a CupHistoryVO. The factory in registerTemplate
 * makes the widgets and stores weak handles to them on the component; refreshView later writes the
 * record through those handles, skipping any whose widget is gone. The record holds ids only for
 * the cup and the team, so their names are looked up again at each refresh.
 */
#include "matchday/ui/CupHistoryRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/CupHistoryVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"
#include "simulation/CupSimulator.h"

using namespace eng;
using namespace eng::ui;

// A place of 3 asks for "rank_" with "3", while 0 and -1 both ask for "rank_" with "N/A", so a
// missing place still yields a text key.
std::string CupHistoryRender::rankText(int place) {
    return LM::getText("rank_", place > 0 ? std::to_string(place) : std::string("N/A"));
}

void CupHistoryRender::refreshView() {
    ARender::refreshView();
    const CupHistoryVO* r = dataAs<CupHistoryVO>();
    // Without a record the row keeps whatever it showed before.
    if (!r) return;
    // Either lookup may give null. Its name is then left empty while the " - " between the two
    // stays.
    CupVOPtr cup = CupConfProxy::instance().getCupVO(r->cupID);
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(r->team, CookieForLeague::currentLeagueData().get());
    if (Text* t = nameTxt.get())
        t->setText((cup ? cup->name : std::string()) + " - " + (team ? team->name : std::string()));
    // The cup placing is turned into a name by CupSimulator before the "rank_" lookup, unlike the
    // scorer and assist places below, which go in as plain numbers through rankText.
    if (Text* t = orderTxt.get()) t->setText(LM::getText("rank_", CupSimulator::getOrderName(r->order)));
    if (Text* t = goalTxt.get()) t->setText(LM::getText("goal") + ": " + std::to_string(r->playerGoals));
    if (Text* t = assistTxt.get()) t->setText(LM::getText("assist") + ": " + std::to_string(r->playerAssists));
    if (Text* t = goalOrderTxt.get()) t->setText(rankText(r->goalOrder));
    if (Text* t = assistOrderTxt.get()) t->setText(rankText(r->assistOrder));
    // Both outcomes write a colour, so a row refreshed with another record does not keep the
    // previous tint.
    if (Image* i = icon.get()) i->color = r->order == 1 ? StandingsColors::WHITE : StandingsColors::GREY;
}

void CupHistoryRender::registerTemplate() {
    Templates::add("ui/league/CupHistoryRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "CupHistoryRender", 120);
        card->color = Palette::surface;
        // ListKit::row hands back the card, whose parent is the row itself. The component goes on
        // the row, and the row is what the factory must return.
        Object* row = card->object().parent();
        Object* panel = &card->object();
        auto* r = row->addComponent<CupHistoryRender>();
        Image* cup = Style::image(panel, "icon", StandingsColors::GREY, StandingsArt::icon(StandingsIcon::ChampionCup));
        cup->getComponent<RectTransform>()->place({0, 0.5f}, {54, 0}, {72, 72}, {0.5f, 0.5f});
        cup->raycastTarget = false;
        r->icon = cup;
        Object* top = Style::element("top", panel);
        // The two bands mirror each other. In a height of 120, insets of 62 and 8 leave each of
        // them 50 high, with 4 between them.
        top->getComponent<RectTransform>()->stretch(0, 62, 0, 8);
        Object* bottom = Style::element("bottom", panel);
        bottom->getComponent<RectTransform>()->stretch(0, 8, 0, 62);
        const Color txt = Palette::text, muted = Palette::textMuted;
        r->nameTxt = ListKit::cell(top, "nameTxt", 104, 380, TypeSize::caption, txt, TextAnchor::MiddleLeft, true);
        r->orderTxt =
            ListKit::cell(top, "orderTxt", 490, 190, TypeSize::caption, Palette::accent, TextAnchor::MiddleRight, true);
        r->goalTxt = ListKit::cell(bottom, "goalTxt", 104, 130, TypeSize::small, txt, TextAnchor::MiddleLeft);
        r->goalOrderTxt =
            ListKit::cell(bottom, "goalOrderTxt", 236, 150, TypeSize::small, muted, TextAnchor::MiddleLeft);
        r->assistTxt = ListKit::cell(bottom, "assistTxt", 392, 140, TypeSize::small, txt, TextAnchor::MiddleLeft);
        r->assistOrderTxt =
            ListKit::cell(bottom, "assistOrderTxt", 536, 150, TypeSize::small, muted, TextAnchor::MiddleLeft);
        r->canClick = false;
        return row;
    });
    ViewPaths::declare("ui/league/CupHistoryRender", {"Panel/icon"});
}
