/*
 * Lists the chances of a finished match and, on request, its scorers and assisters. create()
 * stores the replays and the result on the view, start() feeds them to the two lists, and the
 * scorer list stays hidden until its button is pressed. The view also listens for scene loads, so
 * that it can survive a replay in another scene with its canvas switched off and show again in
 * "LeagueScene". The OK button, the close button and the back key all end in close().
 */
#include "matchday/ui/HighLightsView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/ViewPaths.h"

#include "core/DataProviderUtil.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/sound/BtnSound.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/ListKit.h"
#include "core/ui/PopupKit.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/start/MenuKit.h"
#include "matchday/ui/HighLightRender.h"
#include "matchday/ui/MatchNames.h"
#include "matchday/ui/PlayerHighLightsRender.h"

using namespace eng;
using namespace eng::ui;

namespace {

constexpr Vec2 CARD{640, 1000};

/** The name at an index of a side's list; empty, with a warning, outside it. */
std::string nameAt(const std::vector<std::string>& names, int dex, int team, const char* what) {
    // The size is cast to int so that a negative index is compared as a signed number and
    // rejected.
    if (dex < 0 || dex >= static_cast<int>(names.size())) {
        Log::warn(cat("no ", what, " ", dex, " in team ", team, "; the highlights leave him out"));
        return {};
    }
    return names[static_cast<size_t>(dex)];
}

// Finds the entry for a name within a team, or appends one, so the same name in both teams stays
// two entries. The returned reference points into the vector, and a later call may append and
// invalidate it; use it before calling again.
PlayerGoalAndAssitData& entryOf(std::vector<PlayerGoalAndAssitData>& list, const std::string& name, int team) {
    for (PlayerGoalAndAssitData& d : list)
        if (d.name == name && d.team == team) return d;
    PlayerGoalAndAssitData d;
    d.name = name;
    d.team = team;
    list.push_back(d);
    return list.back();
}

}  // namespace

// The replays are copied into the view, while the result is shared with the caller. Gives null
// when the template cannot be instantiated or lacks the component.
HighLightsView* HighLightsView::create(const std::vector<LeagueReplayData>& replays,
                                       std::shared_ptr<MatchResult> result) {
    Object* o = Templates::instantiate(TEMPLATE);
    auto* v = o ? o->getComponent<HighLightsView>() : nullptr;
    if (!v) return nullptr;
    v->replays = replays;
    v->result = std::move(result);
    return v;
}

std::vector<PlayerGoalAndAssitData> HighLightsView::setPlayerInfo(const MatchResult& r, int myTeam,
                                                                  const std::string& myName,
                                                                  const LeagueStatusVO* career) {
    std::vector<PlayerGoalAndAssitData> out;
    for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? r.team1 : r.team2;
        // The user's entry is made before the side's lists are walked, which is what puts him
        // first. His totals come from the result's own counters, and with neither a goal nor an
        // assist he gets no entry here.
        if (team == myTeam && (r.playerGoals > 0 || r.playerAssist > 0)) {
            PlayerGoalAndAssitData& me = entryOf(out, myName, team);
            me.goals = r.playerGoals;
            me.assist = r.playerAssist;
        }
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, career);
        // A side whose team is not found adds no listed players, but an entry just made for the
        // user stays.
        if (!t) continue;
        // Goal indices point into the attackers and assist indices into the midfielders. Goal
        // indices 0, 0, 2 give the first attacker two goals and the third one. A name found in
        // both lists keeps one entry with both counts.
        for (int dex : side == 1 ? r.team1GoalPlayers : r.team2GoalPlayers) {
            const std::string name = nameAt(t->attackPlayers, dex, team, "attacker");
            if (!name.empty()) ++entryOf(out, name, team).goals;
        }
        for (int dex : side == 1 ? r.team1AssitsPlayers : r.team2AssitsPlayers) {
            const std::string name = nameAt(t->middlePlayers, dex, team, "midfielder");
            if (!name.empty()) ++entryOf(out, name, team).assist;
        }
    }
    return out;
}

void HighLightsView::start() {
    if (Object* l = object().find("Panel/mask/list"))
        if (auto* list = l->getComponent<SimpleVList>())
            list->setDataProvider(DataProviderUtil::getDataProvier(replays));
    const auto& vo = CookieForLeague::currentLeagueData();
    // Without a running encounter the user's team is passed as 0 below, so no side with a real id
    // is taken for his.
    const std::shared_ptr<EncounterVO> evo = LeagueSession::hasInstance() ? LeagueSession::instance().evo() : nullptr;
    if (Object* top = object().find("Panel/mask/list/top")) {
        if (result)
            if (auto* list = top->getComponent<SimpleVList>())
                list->setDataProvider(DataProviderUtil::getDataProvier(setPlayerInfo(
                    *result, evo ? MatchNames::mySide(*evo) : 0, vo ? vo->myPlayerName : std::string(), vo.get())));
        // Done outside the result test, so the list is hidden even when there is nothing to fill
        // it with.
        top->setActive(false);
    }
    Weak<HighLightsView> self(this);
    // The handler holds the view weakly and does nothing once it is gone. The returned id is kept
    // so that onDestroy can remove the handler.
    sceneHandler_ = Engine::get().scenes().sceneLoaded.add(
        [self](const std::string& scene) {
            if (HighLightsView* v = self.get()) v->onSceneLoaded(scene);
        },
        this);
}

void HighLightsView::onSceneLoaded(const std::string& scene) {
    // Only the canvas is switched, not the object, so the view and its lists stay as they were and
    // are simply drawn again on return.
    if (Canvas* c = getComponent<Canvas>()) c->setEnabled(scene == "LeagueScene");
}

void HighLightsView::onDestroy() {
    // An id of 0 means start() never subscribed. The engine may already be gone when the view is
    // destroyed at shutdown, hence the check before asking for it.
    if (sceneHandler_ && Engine::exists()) Engine::get().scenes().sceneLoaded.remove(sceneHandler_);
}

void HighLightsView::showPlayerView() {
    if (Object* top = object().find("Panel/mask/list/top")) top->setActive(!top->activeSelf());
    SoundManager::playSound(&SoundManager::selectSomething);
}

void HighLightsView::close() {
    // Several controls lead here, and a second press while the popup is closing must neither
    // repeat the sound nor close it again.
    if (closing_) return;
    closing_ = true;
    SoundManager::playSound(&SoundManager::btnClickSound);
    PopupKit::close(object());
}

void HighLightsView::registerTemplate() {
    // The lists below name their rows by template path, so the row templates are registered
    // together with the view.
    HighLightRender::registerTemplate();
    PlayerHighLightsRender::registerTemplate();
    Templates::add(TEMPLATE, [](Object* parent) {
        MenuKit::Popup p = MenuKit::popup(parent, "HighLightsView", "highlightsTitle", CARD);
        auto* view = p.root->addComponent<HighLightsView>();
        Weak<HighLightsView> wv(view);
        SimpleVList* list = ListKit::list(p.panel, "ui/league/HighLightRender", 32, 150, 32, 150);
        // The scorer list sits at the top of the highlights, above the rows, while it is shown.
        Image* top = Style::image(&list->object(), "top", Palette::surface, Style::roundedSmall());
        // Lets taps pass through the background instead of being caught by it.
        top->raycastTarget = false;
        top->object().addComponent<KeepRenderSibling>()->keepInFirst = true;
        auto* col = top->object().addComponent<VerticalLayoutGroup>();
        col->childControlWidth = true;
        col->childForceExpandWidth = true;
        col->padding = {8, 8, 8, 8};
        // Together with the layout group this makes the panel as tall as its rows, so it grows
        // with the number of scorers.
        top->object().addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
        top->object().addComponent<SimpleVList>()->renderPrefab = "ui/league/PlayerHighLightsRender";
        Button* scorers = ListKit::keyedButton(p.panel, "playerBtn", "matchScorersBtn", false, {300, 88});
        // Measured from the card's middle, this button spans -310 to -10 and the OK button 30 to
        // 290, so both fit the 640-wide card with 40 between them.
        scorers->getComponent<RectTransform>()->place({0.5f, 0}, {-160, 40}, {300, 88}, {0.5f, 0});
        scorers->onClick.add(
            [wv] {
                if (HighLightsView* v = wv.get()) v->showPlayerView();
            },
            LifeRef(view));
        Button* ok = ListKit::keyedButton(p.panel, "okBtn", "alertOk", true, {260, 88});
        ok->getComponent<RectTransform>()->place({0.5f, 0}, {160, 40}, {260, 88}, {0.5f, 0});
        auto close = [wv] {
            if (HighLightsView* v = wv.get()) v->close();
        };
        // close() plays the click itself.
        for (Button* b : {ok, p.closeBtn})
            if (auto* snd = b->getComponent<BtnSound>()) snd->destroy();
        ok->onClick.add(close, LifeRef(view));
        p.closeBtn->onClick.add(close, LifeRef(view));
        // The back key uses the same callback as the buttons and so falls under the same closing_
        // guard.
        p.root->addComponent<BackWhenClickESC>()->callBack = close;
        return p.root;
    });
    ViewPaths::declare(TEMPLATE, {"Panel/mask/list", "Panel/mask/list/top", "Panel/playerBtn", "Panel/okBtn"});
}
