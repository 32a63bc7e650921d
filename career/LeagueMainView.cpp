/*
 * Runs the career's main screen: it shows the user's next fixture and club, and leads on to the
 * match, the tables or the start scene. registerTemplate builds the object tree, create
 * instantiates it, and start fills it through refreshView, which finds its texts by path. The
 * fixture is looked up from the current career each time it is needed, not kept in the view. When
 * none is left for the user but the season goes on, the remaining rounds are skipped and the view
 * refreshes again. Leaving always goes through onClose, and the next screen follows after
 * hideDuration.
 */
#include "career/LeagueMainView.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/QuitLeagueCommand.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/start/MenuKit.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "engine/core/Engine.h"
#include "core/ui/ViewParts.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"
#include "kickscene/GameSession.h"
#include "kickscene/kits/LeagueKitsView.h"
#include "matchday/ConfirmNextMatchView.h"
#include "matchday/LeagueAndCupInfoView.h"
#include "matchday/MatchDayArt.h"
#include "matchday/MatchNames.h"
#include "matchday/TeamStarBar.h"
#include "progression/EnergyControler.h"
#include "progression/TopMainView.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/StatisticsUtil.h"

using eng::Object;
using namespace eng::ui;

using viewparts::setText;

namespace {

std::string teamName(int id) {
    // An unknown id gives an empty name, so the labels go blank instead of the lookup result being
    // dereferenced.
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id);
    return t ? t->name : std::string();
}

}  // namespace

LeagueMainView* LeagueMainView::create() {
    Object* o = eng::Templates::instantiate(TEMPLATE);
    // A template that could not be instantiated gives null, which the caller has to expect.
    return o ? o->getComponent<LeagueMainView>() : nullptr;
}

void LeagueMainView::awake() {
    // Only one main screen may live at a time. A second one destroys itself here before own_ is
    // set, so its start and onDestroy do nothing to the game mode or to the shared instance.
    if (instance && instance.get() != this) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
    EnergyControler::init();
    TopMainView::create();
}

void LeagueMainView::onDestroy() {
    // Both tests matter: a rejected duplicate must not clear the pointer to the screen that is
    // still in use.
    if (own_ && instance.get() == this) instance.reset();
}

void LeagueMainView::start() {
    if (!own_) return;
    GameSession::mode = GameMode::LEAGUE;
    refreshView();
}

std::shared_ptr<EncounterVO> LeagueMainView::nextFixture() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return nullptr;
    const TeamStatusVO* me = c->myTeamStatus();
    // The league index comes from the team's own status when there is one, and from the career's
    // stored index otherwise. Being static, the lookup also works from a delayed call after the
    // view is gone.
    return AllEncounterUtil::getEncounterVO(c->myTeam, c->round, me ? me->leagueIndex : c->myLeagueIndex, true);
}

void LeagueMainView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    // Without a current career the view keeps whatever it shows; nothing below can be filled.
    if (!c) return;
    std::shared_ptr<EncounterVO> fixture = nextFixture();
    Object* card = object().find("Panel/nextMatch/info");
    if (fixture) {
        if (LeagueKitsView* kits = kitView.get()) kits->setKit();
        setText(object(), "Panel/nextMatch/info/t1/team1Txt", teamName(fixture->team1));
        setText(object(), "Panel/nextMatch/info/t2/team2Txt", teamName(fixture->team2));
        // Places in the table mean something only in a league match. For a cup match both labels
        // are set to empty text, which also clears places left from an earlier refresh.
        const bool league = fixture->isLeague();
        setText(object(), "Panel/nextMatch/info/t1/posTxt",
                league ? LM::getText("order") + ":" + std::to_string(StatisticsUtil::getTeamOrder(fixture->team1)) : "");
        setText(object(), "Panel/nextMatch/info/t2/posTxt",
                league ? LM::getText("order") + ":" + std::to_string(StatisticsUtil::getTeamOrder(fixture->team2)) : "");
        setText(object(), "Panel/timeTxt", MatchNames::title(*fixture));
        if (card) card->setActive(true);
    } else {
        if (card) card->setActive(false);
        setText(object(), "Panel/timeTxt", LM::getText("seasonOver"));
        // The user has no match, yet the league season or some cup is still open. SkipNoMeRound
        // gets a callback that runs this method again, so the screen either finds a fixture or
        // comes back here, until both competitions are over. The weak reference covers the view
        // being closed in the meantime.
        if (!(c->isAllSeasonEnd() && CupSimulator::isAllCupEnd())) {
            eng::Weak<LeagueMainView> self(this);
            SkipNoMeRound::create([self] {
                if (LeagueMainView* v = self.get()) v->refreshView();
            });
        }
    }
    // The button follows the fixture in both directions, so it returns once a later refresh finds
    // a match.
    if (Object* start = object().find("Panel/startBtnBig")) start->setActive(fixture != nullptr);
    setText(object(), "Panel/top/Panel/nameTxt", c->myPlayerName);
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex);
    setText(object(), "Panel/top/Panel/team/teamTxt",
            teamName(c->myTeam) + " " + (league ? league->name : std::string()) + " " + std::to_string(c->year()));
    if (Object* bar = object().find("Panel/top/Panel/team/stars"))
        if (auto* stars = bar->getComponent<TeamStarBar>()) {
            TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(c->myTeam);
            // A club missing from the configuration shows 0 stars.
            stars->setStar(club ? club->star : 0);
        }
}

void LeagueMainView::onClose() {
    // Set first, as the button handlers return early on it: a second press during the closing
    // animation cannot open two screens.
    isHide = true;
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>(true)) z->hide(false);
    // The object outlives this call by hideDuration so that the slide and zoom effects can play.
    // Callers delay their next screen by the same time, which makes it appear as this one goes.
    Object::destroy(&object(), hideDuration);
    // Only a session that already exists is told of the closing; this path does not ask for one
    // otherwise.
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

void LeagueMainView::onTable() {
    if (isHide) return;
    onClose();
    // The callback captures nothing, because the view is due for destruction at about the moment
    // it runs.
    DelayCall::call([] { LeagueAndCupInfoView::create(); }, hideDuration);
}

void LeagueMainView::onNextMatch() {
    if (isHide) return;
    // Tested before closing, so that without a fixture the screen stays open instead of leaving
    // the user with nothing.
    if (!nextFixture()) return;
    onClose();
    DelayCall::call(
        [] {
            // The fixture is asked for again after the delay instead of being carried over from
            // the check above, so the session receives what the career says at that moment.
            std::shared_ptr<EncounterVO> fixture = nextFixture();
            if (!fixture) return;
            // The session must hold the fixture before the confirm view is created.
            LeagueSession::instance().setEvo(fixture);
            ConfirmNextMatchView::create(0);
        },
        hideDuration);
}

void LeagueMainView::onQuit() {
    if (isHide) return;
    // The dialog can outlast this view, so both answers go through a weak reference and do nothing
    // once it is gone.
    eng::Weak<LeagueMainView> self(this);
    Alert::create(
        LM::getText("quitConfirmAlert"),
        [self] {
            LeagueMainView* v = self.get();
            if (!v) return;
            // Copied while the view is known to exist; the scene change below then no longer
            // depends on it.
            const float wait = v->hideDuration;
            v->onClose();
            // The career is quit at once, while the scene change waits until the closing effects
            // have had their time.
            QuitLeagueCommand::excute();
            DelayCall::call([] { eng::Engine::get().scenes().loadScene("StartScene"); }, wait);
        },
        [self] {
            if (LeagueMainView* v = self.get())
                if (auto* back = v->getComponent<BackWhenClickESC>()) {
                    // After a refusal the back key is armed again: the callback is set anew and
                    // the component enabled, so that the next press asks the same question.
                    back->callBack = [self] {
                        if (LeagueMainView* x = self.get()) x->onQuit();
                    };
                    back->setEnabled(true);
                }
        },
        true);
}

void LeagueMainView::registerTemplate() {
    // The function runs for each instantiation and builds a fresh tree. The object names given
    // here form the paths that refreshView searches for, so a renamed object must be renamed there
    // too.
    eng::Templates::add(TEMPLATE, [](Object* parent) {
        Canvas* canvas = Style::canvas("LeagueMainView", 10);
        if (parent) canvas->object().transform().setParent(&parent->transform(), false);
        Object* root = &canvas->object();
        root->addComponent<BaseCanvas>();
        auto* v = root->addComponent<LeagueMainView>();
        // Handlers stored in the buttons and the back key hold the view weakly and check it on
        // each call, so they never keep it alive or reach a destroyed one.
        eng::Weak<LeagueMainView> w(v);
        Object* panel = Style::element("Panel", root);
        panel->getComponent<RectTransform>()->stretch();
        Image* bg = Style::image(panel, "bg", eng::Color::white(), MatchDayArt::backdrop());
        bg->getComponent<RectTransform>()->stretch();
        // The header: the player, his club, its league and the season.
        Object* top = Style::element("top", panel);
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {680, 200}, {0.5f, 1});
        Image* head = Style::panel(top, "Panel", Palette::panel);
        head->getComponent<RectTransform>()->stretch();
        Text* name = Style::text(&head->object(), "nameTxt", "", TypeSize::heading, Palette::text,
                                 eng::TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->place({0.5f, 1}, {0, -50}, {620, 60}, {0.5f, 0.5f});
        name->bestFit = true;
        Object* team = Style::element("team", &head->object());
        team->getComponent<RectTransform>()->place({0.5f, 1}, {0, -130}, {620, 100}, {0.5f, 0.5f});
        Text* teamTxt = Style::text(team, "teamTxt", "", TypeSize::body, Palette::textMuted, eng::TextAnchor::MiddleCenter);
        teamTxt->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {620, 44}, {0.5f, 0.5f});
        teamTxt->bestFit = true;
        TeamStarBar* stars = TeamStarBar::build(team, "stars", 32);
        stars->getComponent<RectTransform>()->place({0.5f, 1}, {0, -68}, {160, 32}, {0.5f, 0.5f});
        // The next fixture: the competition and round, both sides with their places, the kits.
        Text* time = Style::text(panel, "timeTxt", "", TypeSize::body, Palette::accent, eng::TextAnchor::MiddleCenter, true);
        time->getComponent<RectTransform>()->place({0.5f, 1}, {0, -280}, {640, 50}, {0.5f, 0.5f});
        time->bestFit = true;
        Object* next = Style::element("nextMatch", panel);
        next->getComponent<RectTransform>()->place({0.5f, 1}, {0, -330}, {680, 340}, {0.5f, 1});
        Image* info = Style::panel(next, "info", Palette::surface);
        info->getComponent<RectTransform>()->stretch();
        for (int side = 1; side <= 2; ++side) {
            // The side number goes into the names and the anchor: side 1 becomes t1/team1Txt at a
            // quarter of the width, side 2 becomes t2/team2Txt at three quarters.
            const std::string n = std::to_string(side);
            Object* t = Style::element("t" + n, &info->object());
            t->getComponent<RectTransform>()->place({side == 1 ? 0.25f : 0.75f, 1}, {0, -70}, {320, 120}, {0.5f, 0.5f});
            Text* tn = Style::text(t, "team" + n + "Txt", "", TypeSize::heading, Palette::text, eng::TextAnchor::MiddleCenter, true);
            tn->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {300, 60}, {0.5f, 0.5f});
            tn->bestFit = true;
            Text* pos = Style::text(t, "posTxt", "", TypeSize::caption, Palette::textMuted);
            pos->getComponent<RectTransform>()->place({0.5f, 1}, {0, -86}, {300, 40}, {0.5f, 0.5f});
        }
        Object* kits = eng::Templates::instantiate("ui/league/LeagueKitsView", &info->object());
        // The kits are optional. If their template yields nothing, kitView stays unset, and
        // refreshView fills the rest of the card without them.
        if (kits) {
            kits->getComponent<RectTransform>()->place({0.5f, 0}, {0, 40}, {300, 130}, {0.5f, 0});
            if (auto* k = kits->getComponent<LeagueKitsView>()) {
                // The session gets its fixture only in onNextMatch, so while this screen is open
                // the kits are not to be taken from there.
                k->useLeagueSessionVO = false;
                v->kitView = k;
            }
        }
        Button* start = MenuKit::keyedButton(panel, "startBtnBig", "nextMatch", ButtonKind::Primary, {460, 110});
        start->getComponent<RectTransform>()->place({0.5f, 0}, {0, 150}, {460, 110}, {0.5f, 0});
        start->onClick.add([w] { if (LeagueMainView* x = w.get()) x->onNextMatch(); }, eng::LifeRef(v));
        Button* table = MenuKit::keyedButton(panel, "tableBtn", "tablesBtn", ButtonKind::Secondary, {320, 84});
        table->getComponent<RectTransform>()->place({0.5f, 0}, {0, 44}, {320, 84}, {0.5f, 0});
        table->onClick.add([w] { if (LeagueMainView* x = w.get()) x->onTable(); }, eng::LifeRef(v));
        // The back key takes the same way as quitting, with its confirmation, rather than closing
        // the screen directly.
        root->addComponent<BackWhenClickESC>()->callBack = [w] {
            if (LeagueMainView* x = w.get()) x->onQuit();
        };
        return root;
    });
    // These paths repeat the names built above, and must change together with them and with the
    // lookups in refreshView.
    ViewPaths::declare(TEMPLATE, {"Panel/top/Panel/nameTxt", "Panel/top/Panel/team/teamTxt", "Panel/timeTxt",
                                  "Panel/nextMatch/info", "Panel/nextMatch/info/t1/team1Txt",
                                  "Panel/nextMatch/info/t2/team2Txt", "Panel/nextMatch/info/t1/posTxt",
                                  "Panel/nextMatch/info/t2/posTxt", "Panel/startBtnBig", "Panel/tableBtn"});
}
