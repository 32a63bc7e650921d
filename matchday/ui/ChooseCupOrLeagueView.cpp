/*
 * Runs a pop-up that lists leagues or cups and hands the chosen one to a callback. create stores
 * the callback and the tab, start shows that tab, and showTab refills the one list both tabs
 * share. A choice arrives through onSelectLeague or onSelectCup and goes on to answer, which
 * closes the pop-up before it calls back. The close button and the back key call close directly,
 * so the callback is not run.
 */
#include "matchday/ui/ChooseCupOrLeagueView.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/PopupKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/MenuKit.h"

using namespace eng;
using namespace eng::ui;

namespace {
// Ordered by tab number, LEAGUE_TAB = 0 and CUP_TAB = 1, because showTab compares the index here
// with tabIndex.
const char* const TAB_PATHS[] = {"Panel/tabs/leagueBtn", "Panel/tabs/cupBtn"};
}

ChooseCupOrLeagueView* ChooseCupOrLeagueView::create(CallBack callBack, int tabIndex) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ChooseCupOrLeagueView>() : nullptr;
    if (!v) return nullptr;
    v->callBack = std::move(callBack);
    // Any value other than CUP_TAB means the leagues: a tabIndex of 7 becomes 0. The tab is just
    // stored here; the list is filled in start.
    v->tabIndex = tabIndex == CUP_TAB ? CUP_TAB : LEAGUE_TAB;
    return v;
}

void ChooseCupOrLeagueView::start() {
    showTab(tabIndex);
}

void ChooseCupOrLeagueView::showTab(int tab) {
    tabIndex = tab == CUP_TAB ? CUP_TAB : LEAGUE_TAB;
    for (int i = 0; i < 2; ++i)
        if (Object* b = object().find(TAB_PATHS[i]))
            if (Button* btn = b->getComponent<Button>()) {
                // The shown tab is lit and not pressable; the other waits, darker.
                btn->interactable = i != tabIndex;
                // The lit tab is the disabled one, so its disabled tint is white to keep the
                // primary colour from being dimmed.
                btn->colors.disabled = Color::white();
                if (auto* img = b->getComponent<Image>())
                    img->color = i == tabIndex ? Palette::primary : Palette::surface;
            }
    Object* l = object().find("Panel/mask/list");
    auto* list = l ? l->getComponent<SimpleVList>() : nullptr;
    if (!list) return;
    // Both tabs give their rows to the same list, so each switch replaces the rows of the other
    // tab.
    if (tabIndex == LEAGUE_TAB)
        list->setDataProvider(DataProviderUtil::getDataProvier(LeagueConfProxy::instance().getLeagueVOList()));
    else
        list->setDataProvider(DataProviderUtil::getDataProvier(CupConfProxy::instance().cupList()));
}

void ChooseCupOrLeagueView::onSelectLeague(const std::string& leagueIndex) {
    answer(leagueIndex, 0);
}

void ChooseCupOrLeagueView::onSelectCup(int cupID) {
    answer("", cupID);
}

void ChooseCupOrLeagueView::answer(const std::string& leagueIndex, int cupID) {
    // Tested before close sets the flag, so a second row tapped while the pop-up is leaving gives
    // neither a sound nor a second answer.
    if (closing_) return;
    SoundManager::playSound(&SoundManager::selectSomething);
    // Copied to a local so that the call after close does not depend on the view's members.
    // Closing first also means the callback runs with the picker already on its way out, and may
    // open a screen of its own.
    CallBack cb = callBack;
    close();
    if (cb) cb(leagueIndex, cupID);
}

void ChooseCupOrLeagueView::close() {
    if (closing_) return;
    closing_ = true;
    PopupKit::close(object());
}

void ChooseCupOrLeagueView::registerTemplate() {
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseCupOrLeagueView", "chooseCompetition", {620, 1060});
        Object* tabs = Style::element("tabs", p.panel);
        tabs->getComponent<RectTransform>()->place({0.5f, 1}, {0, -150}, {540, 76}, {0.5f, 1});
        auto* row = tabs->addComponent<HorizontalLayoutGroup>();
        // Two buttons of 250 and this gap take 520 of the row's 540 units; a wider caption button
        // or a third tab needs new measures.
        row->spacing = 20;
        row->childAlignment = TextAnchor::MiddleCenter;
        Button* leagues = ListKit::keyedButton(tabs, "leagueBtn", "leagueTab", true, {250, 72});
        Button* cups = ListKit::keyedButton(tabs, "cupBtn", "cupTab", true, {250, 72});
        ListKit::list(p.panel, "ui/league/CupOrLeagueRender", 36, 36, 36, 246);
        auto* view = p.root->addComponent<ChooseCupOrLeagueView>();
        Weak<ChooseCupOrLeagueView> wv(view);
        leagues->onClick.add(
            [wv] {
                if (ChooseCupOrLeagueView* v = wv.get()) v->showTab(LEAGUE_TAB);
            },
            LifeRef(view));
        cups->onClick.add(
            [wv] {
                if (ChooseCupOrLeagueView* v = wv.get()) v->showTab(CUP_TAB);
            },
            LifeRef(view));
        // Shared by the close button and the back key. If both fire, closing_ makes the second
        // call return at once.
        auto cancel = [wv] {
            if (ChooseCupOrLeagueView* v = wv.get()) v->close();
        };
        p.closeBtn->onClick.add(cancel, LifeRef(view));
        p.root->addComponent<BackWhenClickESC>()->callBack = cancel;
        return p.root;
    });
    // showTab finds the tab buttons and the list by these paths, so they have to agree with
    // TAB_PATHS and with the names given in the builder above.
    ViewPaths::declare(TEMPLATE,
                       {"Panel", "Panel/closeBtn", "Panel/tabs/leagueBtn", "Panel/tabs/cupBtn", "Panel/mask/list"});
}
