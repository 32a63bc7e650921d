/*
 * Shows one league or cup in the picker and reports a tap on it to the enclosing
 * ChooseCupOrLeagueView. The row's data may be either type, so refreshView and onClickRender both
 * test for a league first and then for a cup. For a cup, whether the running career has a status
 * for it decides both the look of the row and whether a tap selects it or only shows a hint.
 */
#include "matchday/ui/CupOrLeagueRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupVO.h"
#include "core/data/LeagueVO.h"
#include "core/ui/GameHint.h"
#include "core/ui/ListKit.h"
#include "core/ui/start/StartArt.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/ChooseCupOrLeagueView.h"
#include "simulation/CupSimulator.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Gives null both when the row's data is not a cup and when the cup pointer is empty, so callers
// need a single test. The result is a borrowed pointer into the row's data and must not outlive
// it.
const CupVO* cupOf(const ARender& r) {
    const CupVOPtr* c = r.dataAs<CupVOPtr>();
    return c && *c ? c->get() : nullptr;
}
const LeagueVO* leagueOf(const ARender& r) {
    const LeagueVOPtr* l = r.dataAs<LeagueVOPtr>();
    return l && *l ? l->get() : nullptr;
}
}  // namespace

bool CupOrLeagueRender::isCupEnable() const {
    const CupVO* c = cupOf(*this);
    const auto& vo = CookieForLeague::currentLeagueData();
    return c && vo && CupSimulator::getCupStatusVO(c->id, *vo) != nullptr;
}

// With a year of 2021 the loop tries 2021 to 2030. A cup that began in 2018 and is held every 4
// years fails for 2021, 3 years on, and gives 2022.
int CupOrLeagueRender::nextCupYear(const CupVO& cup, int year) {
    for (int y = year; y < year + YEARS_AHEAD; ++y)
        if (cup.isHeldIn(y)) return y;
    return FALLBACK_YEAR;
}

int CupOrLeagueRender::nextCupYear() const {
    const CupVO* c = cupOf(*this);
    const auto& vo = CookieForLeague::currentLeagueData();
    return c && vo ? nextCupYear(*c, vo->year()) : FALLBACK_YEAR;
}

// Both markers begin hidden. After that refreshView decides about the check, and a tap turns on
// the selection bar.
void CupOrLeagueRender::start() {
    if (Object* s = object().find("Panel/selected")) s->setActive(false);
    if (Object* j = object().find("Panel/joind")) j->setActive(false);
}

void CupOrLeagueRender::refreshView() {
    ARender::refreshView();
    Object* text = object().find("Panel/Text");
    Text* t = text ? text->getComponent<Text>() : nullptr;
    Object* joined = object().find("Panel/joind");
    Object* card = object().find("Panel");
    Image* img = card ? card->getComponent<Image>() : nullptr;
    const auto& vo = CookieForLeague::currentLeagueData();
    if (const LeagueVO* l = leagueOf(*this)) {
        if (t) t->setText(l->name);
        // Without a career there is no league of the user's to compare with, so the check stays
        // off.
        if (joined) joined->setActive(vo && l->index == vo->myLeagueIndex);
        if (img) img->color = StandingsColors::OTHER_ROW;
    } else if (const CupVO* c = cupOf(*this)) {
        if (t) t->setText(c->name);
        // A null status covers both no career and a cup not held this season. Each branch sets the
        // colour and the check, so nothing is left over from the row's former data.
        if (const CupStatusVO* s = vo ? CupSimulator::getCupStatusVO(c->id, *vo) : nullptr) {
            if (joined)
                joined->setActive(
                    CupSimulator::isTeamJoinedCup(CupSimulator::getMyTeamByCup(World::loaded(), *s, *vo), s));
            if (img) img->color = StandingsColors::OTHER_ROW;
        } else {
            if (img) img->color = StandingsColors::NOT_HELD;
            if (joined) joined->setActive(false);
        }
    }
}

void CupOrLeagueRender::onClickRender() {
    ARender::onClickRender();
    ChooseCupOrLeagueView* picker = getComponentInParent<ChooseCupOrLeagueView>();
    Object* selected = object().find("Panel/selected");
    if (const LeagueVO* l = leagueOf(*this)) {
        // The index is copied before the picker is called, so the call does not depend on the
        // row's data surviving what the picker does. The cup branch copies its id for the same
        // reason.
        const std::string index = l->index;
        if (selected) selected->setActive(true);
        if (picker) picker->onSelectLeague(index);
    } else if (const CupVO* c = cupOf(*this)) {
        // This is the same status test that greys the row in refreshView, so a greyed cup cannot
        // be chosen.
        if (isCupEnable()) {
            const int id = c->id;
            if (selected) selected->setActive(true);
            if (picker) picker->onSelectCup(id);
        } else {
            GameHint::create(LM::getText("noCupThisYear", c->name, nextCupYear()), StandingsColors::WARN);
        }
    }
}

void CupOrLeagueRender::registerTemplate() {
    Templates::add("ui/league/CupOrLeagueRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "CupOrLeagueRender", 80);
        Object* row = card->object().parent();
        Object* panel = &card->object();
        // The names "selected", "Text" and "joind" are the ones the methods above look up by path.
        // Those lookups tolerate a missing child, so renaming one here would make its part stop
        // updating without any error.
        Image* sel = Style::image(panel, "selected", Palette::accent, Style::roundedSmall());
        sel->getComponent<RectTransform>()->place({0, 0.5f}, {0, 0}, {12, 80}, {0, 0.5f});
        sel->raycastTarget = false;
        Text* name =
            ListKit::cell(panel, "Text", 30, 440, TypeSize::body, StandingsColors::INK, TextAnchor::MiddleLeft, true);
        (void)name;
        Image* check = Style::image(panel, "joind", StandingsColors::WIN, StartArt::icon(MenuIcon::Check));
        check->getComponent<RectTransform>()->place({1, 0.5f}, {-24, 0}, {44, 44}, {1, 0.5f});
        check->raycastTarget = false;
        row->addComponent<CupOrLeagueRender>();
        return row;
    });
    ViewPaths::declare("ui/league/CupOrLeagueRender", {"Panel", "Panel/Text", "Panel/joind", "Panel/selected"});
}
