/*
 * Lets the player pick a club from the current career's leagues and hands the answer to the
 * callback given to create. A selected club first goes through a confirming Alert, which stores
 * its value and then closes the view; the close button and ESC close it without storing one. Both
 * ways run through onClose, which acts once, so the callback gets either the value or an empty
 * optional after the zoom-out delay.
 */
#include "career/ui/ChooseLeagueAndTeamView.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ViewPaths.h"

#include "career/ui/LeageueWithTeamRender.h"
#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/start/MenuKit.h"

#include <cstdlib>

using namespace eng;

ChooseLeagueAndTeamView* ChooseLeagueAndTeamView::create(CallBack callBack) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<ChooseLeagueAndTeamView>() : nullptr;
    if (v) v->callBack = std::move(callBack);
    return v;
}

void ChooseLeagueAndTeamView::start() {
    refreshLeagues();
}

void ChooseLeagueAndTeamView::onDestroy() {
    // A view destroyed before its delayed answer gives none; whatever the callback captured is
    // released here.
    callBack = nullptr;
}

void ChooseLeagueAndTeamView::refreshLeagues() {
    const auto& c = CookieForLeague::currentLeagueData();
    std::vector<LeagueVOPtr> leagues;
    // Without a current career the list is still set, to no leagues. An index the league
    // configuration does not know is dropped too.
    if (c)
        for (const auto& [index, teams] : c->teamsStatus)
            if (LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(index); l && leagueFilter(*l))
                leagues.push_back(l);
    if (auto* list = object().find("Panel/mask/list"))
        if (auto* v = list->getComponent<SimpleVList>()) v->setDataProvider(DataProviderUtil::getDataProvier(leagues));
}

void ChooseLeagueAndTeamView::onChooseLeague(LeageueWithTeamRender& render) {
    // Keeps at most one league unfolded: the other rows that show their teams are folded, while
    // the row passed in is left as it is.
    for (LeageueWithTeamRender* r : object().getComponentsInChildren<LeageueWithTeamRender>(true))
        if (r != &render && r->_showTeams) r->hideTeams();
    SoundManager::playSound(&SoundManager::slide);
}

void ChooseLeagueAndTeamView::onSelectTeamOrLeague(const std::string& value) {
    if (closing_) return;
    // value is the club's id as text; text without a leading number gives id 0. When no club is
    // found, the question shows the raw value in place of a name.
    TeamVOPtr team = TeamsConfigProxy::instance().getTeamVOByID(std::atoi(value.c_str()),
                                                                CookieForLeague::currentLeagueData().get());
    Weak<ChooseLeagueAndTeamView> self(this);
    Alert::create(
        LM::getText("confirmSetTeam", team ? team->name : value),
        [self, value] {
            ChooseLeagueAndTeamView* v = self.get();
            // The picker may have been closed or destroyed while the question was open, so both
            // are checked again before the value counts.
            if (!v || v->closing_) return;
            Log::info("on select team " + value);
            v->_selectedValue = value;
            SoundManager::playSound(&SoundManager::selectSomething);
            v->onClose();
        },
        nullptr, true);
}

void ChooseLeagueAndTeamView::onClose() {
    if (closing_) return;
    closing_ = true;
    if (auto* c = getComponent<ui::Canvas>()) c->inputEnabled = false;
    if (UIZoomEffect* z = object().getComponentInChildren<UIZoomEffect>(true)) z->hide(false);
    SoundManager::playSound(&SoundManager::btnClickSound);
    Weak<ChooseLeagueAndTeamView> self(this);
    DelayCall::call(
        [self] {
            ChooseLeagueAndTeamView* v = self.get();
            if (!v) return;
            // The callback and the answer are taken out of the view first, since onDestroy clears
            // callBack. Calling back last lets the callback open another screen when this one has
            // already been given up.
            CallBack cb = std::move(v->callBack);
            const std::optional<std::string> answer = v->_selectedValue;
            Object::destroy(&v->object());
            if (cb) cb(answer);
        },
        ANSWER_DELAY);
}

void ChooseLeagueAndTeamView::registerTemplate() {
    LeageueWithTeamRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "ChooseLeagueAndTeamView", "chooseTeamTitle", {640, 1080});
        ListKit::list(p.panel, LeageueWithTeamRender::TEMPLATE, 30, 36, 30, 150);
        auto* v = p.root->addComponent<ChooseLeagueAndTeamView>();
        Weak<ChooseLeagueAndTeamView> w(v);
        auto close = [w] {
            if (ChooseLeagueAndTeamView* x = w.get()) x->onClose();
        };
        p.closeBtn->onClick.add(close, LifeRef(v));
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ui::ViewPaths::declare(TEMPLATE, {"Panel", "Panel/closeBtn", "Panel/mask/list"});
}
