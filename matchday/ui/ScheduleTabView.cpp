/*
 * Shared base of the schedule tabs: a header with the chosen team's name and a button that opens
 * the team picker, above a list of fixtures. A pick sets selectedTeam and starts a switch, whose
 * callback reloads the list and title for that team. buildFrame creates the objects, and the other
 * methods find them again by path, so names and paths must change together. Callbacks hold the
 * view weakly because it may be gone when they run.
 */
#include "matchday/ui/ScheduleTabView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/DataProviderUtil.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewKit.h"
#include "matchday/ui/ChooseTeamView.h"
#include "matchday/ui/StandingsArt.h"
#include "matchday/ui/StandingsKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Height of the header; it also sizes the square button and sets where the list begins.
constexpr float TOP_H = 76;
}

void ScheduleTabView::close() {
    leave("top");
}

void ScheduleTabView::refreshTeam() {
    if (SimpleVList* l = mainList()) l->setDataProvider(DataProviderUtil::getDataProvier(scheduleOf(selectedTeam)));
    refreshTeamName();
}

void ScheduleTabView::refreshTeamName() {
    Object* o = object().find("top/Image/Text");
    Text* t = o ? o->getComponent<Text>() : nullptr;
    if (!t) return;
    TeamVOPtr team =
        TeamsConfigProxy::instance().getTeamVOByID(selectedTeam, CookieForLeague::currentLeagueData().get());
    // With no team found the title ends after the dash.
    t->setText(LM::getText("fixtures") + " - " + (team ? team->name : std::string()));
}

void ScheduleTabView::toggleTeamList() {
    if (closing_) return;
    Weak<ScheduleTabView> self(this);
    ChooseTeamView::create(
        [self](const std::string& value) {
            ScheduleTabView* v = self.get();
            // The picker can answer after this view has been destroyed or has begun to close; the
            // choice is then ignored.
            if (!v || v->isClosing()) return;
            // The picker hands back the team id as text. Text that is not a number becomes 0, and
            // an id that finds no team changes nothing.
            TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(std::atoi(value.c_str()),
                                                                        CookieForLeague::currentLeagueData().get());
            if (!team) return;
            v->scrollToTop();
            v->onSelectTeam(*team);
        },
        pickerTeams());
}

void ScheduleTabView::onSelectTeam(const TeamVO& team) {
    // Set before the switch starts, since refreshTeam reads it when the callback runs.
    selectedTeam = team.id;
    Log::info("selected team " + std::to_string(team.id));
    Weak<ScheduleTabView> self(this);
    startSwitch([self] {
        if (ScheduleTabView* v = self.get()) v->refreshTeam();
    });
}

Object* ScheduleTabView::buildFrame(Object* parent, const std::string& name) {
    using K = StandingsKit;
    Object* root = core::viewRoot(name, K::TAB_ORDER, parent);
    Object* top = Style::element("top", root);
    auto* trt = top->getComponent<RectTransform>();
    trt->anchorMin = {0, 1};
    trt->anchorMax = {1, 1};
    trt->pivot = {0.5f, 1};
    // The anchors span the parent's full width, so the negative width takes one side margin off
    // each end.
    trt->setSizeDelta({-2 * K::SIDE, TOP_H});
    trt->setAnchoredPosition({0, -K::TAB_TOP});
    Image* bar = Style::image(top, "Image", Palette::surface, Style::roundedSmall());
    // The right inset is the button's width plus a gap: 76 + 10 = 86, which keeps the bar clear of
    // the button.
    bar->getComponent<RectTransform>()->stretch(0, 0, TOP_H + 10, 0);
    bar->raycastTarget = false;
    Text* title = Style::text(&bar->object(), "Text", "", TypeSize::body, Palette::text, TextAnchor::MiddleLeft, true);
    title->getComponent<RectTransform>()->stretch(24, 0, 16, 0);
    title->bestFit = true;
    title->minFontSize = 18;
    Button* pick = ListKit::roundButton(top, "teamBtn", StandingsArt::icon(StandingsIcon::Swap), TOP_H);
    pick->getComponent<RectTransform>()->place({1, 0.5f}, {0, 0}, {TOP_H, TOP_H}, {1, 0.5f});
    top->addComponent<UISlideEffect>();
    // The list starts below the header by the same gap of 10, so a change of TOP_H moves both.
    ListKit::list(root, "ui/league/LeagueScheduleRender", K::SIDE, 20, K::SIDE, K::TAB_TOP + TOP_H + 10);
    return root;
}

void ScheduleTabView::bindButtons(Object* root, ScheduleTabView* view) {
    Weak<ScheduleTabView> wv(view);
    // A frame without the button is left unbound. The listener is tied to the view's life as well
    // as holding it weakly.
    if (Object* b = root->find("top/teamBtn"))
        if (Button* btn = b->getComponent<Button>())
            btn->onClick.add(
                [wv] {
                    if (ScheduleTabView* v = wv.get()) v->toggleTeamList();
                },
                LifeRef(view));
}

// The header paths here repeat the names given in buildFrame, and refreshTeamName and bindButtons
// look up two of them.
std::vector<std::string> ScheduleTabView::templatePaths() {
    return {"top", "top/Image/Text", "top/teamBtn", "mask", "mask/list"};
}
