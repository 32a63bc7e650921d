/*
 * Builds and fills one row of the round's results. The template lays out two mirrored halves with
 * the same child names, and refreshView finds those children by path and writes the names and
 * goals of the row's MatchResult into them. The element names in the builder and the paths in
 * refreshView must therefore change together.
 */
#include "matchday/ui/AllMatchResultRender.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "core/career/CookieForLeague.h"
#include "core/career/MatchResult.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "matchday/StandingsColors.h"
#include "matchday/ui/StandingsKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
constexpr float ROW_H = 68, HALF = (720 - 2 * StandingsKit::SIDE) / 2, GOAL_W = 62, GAP = 8;

/** One side: its name and its goals in a box, the goals towards the row's middle. */
void side(Object* info, const std::string& name, bool home) {
    Object* s = Style::element(name, info);
    s->getComponent<RectTransform>()->place({home ? 0.0f : 1.0f, 0.5f}, {0, 0}, {HALF, ROW_H},
                                            {home ? 0.0f : 1.0f, 0.5f});
    // Both goal boxes keep GAP / 2 = 4 units from the inner edge of their half. The home box
    // starts at HALF - 62 - 4 = HALF - 66 and ends at HALF - 4; the away box starts at 4, so the
    // two stand 8 apart where the halves meet.
    const float goalX = home ? HALF - GOAL_W - GAP / 2 : GAP / 2;
    Image* box = Style::image(s, "box", Palette::surface, Style::roundedSmall());
    box->getComponent<RectTransform>()->place({0, 0.5f}, {goalX, 0}, {GOAL_W, ROW_H - 16}, {0, 0.5f});
    box->raycastTarget = false;
    ListKit::cell(s, "goalTxt", goalX, GOAL_W, TypeSize::body, Palette::text, TextAnchor::MiddleCenter, true);
    // The name keeps 12 units clear of the goal box on either side: at home it runs from 14 to
    // HALF - 78 with the box at HALF - 66, away from 78 to HALF - 14 with the box ending at 66.
    ListKit::cell(s, "nameTxt", home ? 14 : GOAL_W + GAP + 8, HALF - GOAL_W - GAP - 22, TypeSize::caption,
                  StandingsColors::INK, home ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft, true);
}
}  // namespace

void AllMatchResultRender::refreshView() {
    ARender::refreshView();
    const MatchResult* r = dataAs<MatchResult>();
    // Without a MatchResult the texts stay as they were.
    if (!r) return;
    Object& row = object();
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    ListKit::setText(row, "Panel/info/team1Icon/nameTxt", TeamsConfigProxy::instance().nameOf(r->team1, career));
    ListKit::setText(row, "Panel/info/team1Icon/goalTxt", std::to_string(r->team1Goals));
    ListKit::setText(row, "Panel/info/team2Icon/nameTxt", TeamsConfigProxy::instance().nameOf(r->team2, career));
    ListKit::setText(row, "Panel/info/team2Icon/goalTxt", std::to_string(r->team2Goals));
}

void AllMatchResultRender::registerTemplate() {
    Templates::add("ui/league/AllMatchResultRender", [](Object* parent) {
        Image* card = ListKit::row(parent, "AllMatchResultRender", ROW_H);
        Object* row = card->object().parent();
        Object* info = Style::element("info", &card->object());
        info->getComponent<RectTransform>()->stretch();
        side(info, "team1Icon", true);
        side(info, "team2Icon", false);
        row->addComponent<AllMatchResultRender>();
        return row;
    });
    ViewPaths::declare("ui/league/AllMatchResultRender",
                       {"Panel/info/team1Icon/nameTxt", "Panel/info/team1Icon/goalTxt", "Panel/info/team2Icon/nameTxt",
                        "Panel/info/team2Icon/goalTxt"});
}
