/*
 * Runs the career hub, which shows the next fixture, the season's end or the player's retirement
 * and leads to the career's other screens. awake claims the shared instance, start runs the
 * pending cup simulation and then refreshView, which picks what to show from nextFixture,
 * seasonOver and the retired flag. The grid's buttons go through leaveTo, which slides the hub out
 * and opens the next screen after hideDuration, or a new hub if that fails. isHide marks a hub on
 * its way out; the handlers that leave test it, so a second tap cannot start a second exit.
 * Delayed and dialog callbacks reach the hub through weak references or not at all.
 */
#include "career/ui/LeagueMainView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewPaths.h"

#include "career/CareerSeason.h"
#include "career/MailBoxUtil.h"
#include "career/ui/ContractListView.h"
#include "career/ui/MailHint.h"
#include "career/ui/MailHintView.h"
#include "career/ui/MailView.h"
#include "career/ui/MoreView.h"
#include "career/ui/RetireView.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/DebugHooks.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/Alert.h"
#include "core/ui/BackWhenClickESC.h"
#include "core/ui/BaseCanvas.h"
#include "core/ui/MatchDayArt.h"
#include "core/ui/QuitLeagueCommand.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/UIZoomEffect.h"
#include "core/ui/ViewParts.h"
#include "core/ui/start/MenuKit.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/kits/LeagueKitsView.h"
#include "matchday/ui/ConfirmNextMatchView.h"
#include "matchday/ui/LeagueAndCupInfoView.h"
#include "matchday/ui/RoundFollowUps.h"
#include "matchday/ui/TeamInfoView.h"
#include "matchday/ui/TeamStarBar.h"
#include "progression/EnergyControler.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/TopMainView.h"
#include "replay/ui/ReplayView.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/SimulateNoMeCupsBeforeRoundCommand.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/StatisticsUtil.h"

using eng::Object;
using namespace eng::ui;

using viewparts::setText;

namespace {

// An id without a team gives an empty string, so the label stays blank.
std::string teamName(int id, const LeagueStatusVO* career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, career);
    return t ? t->name : std::string();
}

/** Goals the side scored in the first leg of the tie now played, from its last cup record. */
int firstLegGoals(const CupStatusVO& cup, int side, int team) {
    // A record is kept from one side's view, so the team asked for decides which figure is read.
    // If the side's last record has myTeam 7 with 1 goal against 2, asking for team 7 gives 1 and
    // asking for its opponent gives 2.
    for (const TeamStatusVO& s : cup.teamsStatus) {
        // Skipping empty lists keeps back() valid; with no usable record the result is 0.
        if (s.id != side || s.simpleRoundRecords.empty()) continue;
        const SimpleRoundRecords& r = s.simpleRoundRecords.back();
        return team == r.myTeam ? r.myTeamGoals : r.opponentGoals;
    }
    return 0;
}

}  // namespace

// Gives the hub already on screen, a new one, or null when there is no career to show or the
// template fails. A caller that gets null without a career is already on its way to the start
// page.
LeagueMainView* LeagueMainView::create() {
    // There is one hub: a second copy of a hub on screen would only tear itself down again. A hub
    // that is leaving is replaced (it goes at the end of its slide, whichever runs first).
    if (LeagueMainView* live = instance.get(); live && !live->isHide) return live;
    if (!CookieForLeague::currentLeagueData()) {
        // A hub shows a career: without one it would be blank cards that lead nowhere.
        eng::Log::warn("the career hub asked for without a career: the start page instead");
        eng::Engine::get().scenes().loadScene("StartScene");
        return nullptr;
    }
    Object* o = eng::Templates::instantiate(TEMPLATE);
    return o ? o->getComponent<LeagueMainView>() : nullptr;
}

void LeagueMainView::awake() {
    // A hub that finds another one live removes itself and leaves own_ false, which makes start
    // and onDestroy pass over it. A hub that is already leaving does not count, so its successor
    // can take over during the slide.
    if (instance && instance.get() != this && !instance->isHide) {
        Object::destroy(&object());
        return;
    }
    instance = this;
    own_ = true;
    EnergyControler::init(CookieForLeague::currentLeagueData());
    TopMainView::create();
}

// Clears the shared reference just if it still points here. When hub A is sliding out and hub B
// has taken over, A's destruction finds B in instance and leaves it alone.
void LeagueMainView::onDestroy() {
    if (own_ && instance.get() == this) instance.reset();
}

void LeagueMainView::start() {
    if (!own_) return;
    // Marks the attempts that follow as career play.
    AttemptSession::current().mode = GameMode::LEAGUE;
    // The cups have to be brought up to this round before refreshView, because the fixture and the
    // end of the season are both read from their state.
    if (const auto& c = CookieForLeague::currentLeagueData())
        SimulateNoMeCupsBeforeRoundCommand().excute(World::loaded(), *c, true, runRoundFollowUps);
    refreshView();
}

// Looked up afresh on each call, so it follows the career's current round. The league comes from
// the club's own status, with the career's stored index as fallback when there is none. Null means
// no career or no match for the club in this round.
std::shared_ptr<EncounterVO> LeagueMainView::nextFixture() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return nullptr;
    const TeamStatusVO* me = c->myTeamStatus();
    return AllEncounterUtil::getEncounterVO(World::loaded(), *c, c->myTeam, c->round,
                                            me ? me->leagueIndex : c->myLeagueIndex, true);
}

// Needs both the leagues and the cups to be finished: with the league done and a cup still
// running, refreshView goes on to skip rounds and does not offer the next season.
bool LeagueMainView::seasonOver() {
    const auto& c = CookieForLeague::currentLeagueData();
    const World world = World::loaded();
    return c && c->isAllSeasonEnd(world) && CupSimulator::isAllCupEnd(world, *c);
}

// 0 when the career, the club's status or its league is missing, so a caller must not divide by it
// unchecked.
int LeagueMainView::totalRounds() {
    const auto& c = CookieForLeague::currentLeagueData();
    const TeamStatusVO* me = c ? c->myTeamStatus() : nullptr;
    LeagueVOPtr l = me ? LeagueConfProxy::instance().getLeagueVOByIndex(me->leagueIndex) : nullptr;
    return l ? l->totalRounds : 0;
}

// Picks one of three states: a fixture to play, a finished season, or a round without the club,
// which is played on in the background. Retirement is applied last and overrides the buttons of
// whichever state was chosen. The header is refreshed in every case. It can run many times on one
// hub, so each state sets the card and both buttons itself.
void LeagueMainView::refreshView() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    const World world = World::loaded();
    std::shared_ptr<EncounterVO> fixture = nextFixture();
    Object* card = object().find("Panel/nextMatch/info");
    const std::string info = "Panel/nextMatch/info/";
    Object* start = startBtnBig.get();
    Object* transfer = transferBtn.get();
    if (fixture) {
        if (LeagueKitsView* kits = kitView.get()) kits->setKit();
        std::string home = teamName(fixture->team1, c.get()), away = teamName(fixture->team2, c.get());
        // These stay empty where nothing applies, as for the places in a knockout round, and are
        // written all the same, so text from an earlier refresh is wiped.
        std::string pos1, pos2, time;
        if (fixture->isLeague()) {
            pos1 =
                LM::getText("order") + ": " + std::to_string(StatisticsUtil::getTeamOrder(world, *c, fixture->team1));
            pos2 =
                LM::getText("order") + ": " + std::to_string(StatisticsUtil::getTeamOrder(world, *c, fixture->team2));
            LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(fixture->leagueIndex);
            time = (l ? l->name : std::string()) + " " + LM::getText("round_", c->round);
        } else if (const CupStatusVO* cup = CupSimulator::getCupStatusVO(fixture->cupID, *c)) {
            CupVOPtr cv = cup->info(world);
            time = (cv ? cv->name : std::string()) + " " + CupSimulator::getRoundName(world, cup, cup->round, false);
            // In a second leg the first leg's goals follow the names. If the fixture's team1
            // scored 2 and team2 scored 1 in the first leg, the labels read "name (2)" and "name
            // (1)", whichever of them is at home now.
            if (CupSimulator::isSecondRoundInKnouts(world, cup->round, cup)) {
                const int side = CupSimulator::getMyTeamByCup(world, *cup, *c);
                home += " (" + std::to_string(firstLegGoals(*cup, side, fixture->team1)) + ")";
                away += " (" + std::to_string(firstLegGoals(*cup, side, fixture->team2)) + ")";
            } else if (cv && cup->round <= cv->totalRoundsInGroupStage()) {
                // Places are shown for cup rounds up to the last one of the group stage: with six
                // group rounds, round 6 still shows them and round 7 does not.
                pos1 = LM::getText("order") + ": " +
                       std::to_string(CupSimulator::getTeamOrderInGroupStage(world, fixture->team1, cup, *c));
                pos2 = LM::getText("order") + ": " +
                       std::to_string(CupSimulator::getTeamOrderInGroupStage(world, fixture->team2, cup, *c));
            }
        }
        setText(object(), info + "t1/team1Txt", home);
        setText(object(), info + "t2/team2Txt", away);
        setText(object(), info + "t1/posTxt", pos1);
        setText(object(), info + "t2/posTxt", pos2);
        setText(object(), "Panel/timeTxt", time);
        if (card) card->setActive(true);
        if (start) start->setActive(true);
        // The two big buttons occupy the same spot, so at most one may be active.
        if (transfer) transfer->setActive(false);
        setText(object(), "Panel/startBtnBig/Text", LM::getText("nextMatch"));
    } else if (seasonOver()) {
        if (card) card->setActive(false);
        setText(object(), "Panel/timeTxt", LM::getText("seasonOver"));
        // A signed contract decides what the end of the season offers: with one, the big button
        // starts the next season; without one, the transfer button takes its place.
        if (start) start->setActive(c->nextContract.has_value());
        if (transfer) transfer->setActive(!c->nextContract.has_value());
        if (c->nextContract) setText(object(), "Panel/startBtnBig/Text", LM::getText("nextSeason"));
    } else {
        // No fixture on this round yet: the rounds without the user's club are played on, then again.
        if (card) card->setActive(false);
        if (start) start->setActive(false);
        if (transfer) transfer->setActive(false);
        // The skip may end after this hub is gone, hence the weak reference. When it ends on a
        // live hub, refreshView looks again and starts another skip if there is still no fixture
        // and the season is not over.
        eng::Weak<LeagueMainView> self(this);
        if (!startRoundSkip([self] {
                if (LeagueMainView* v = self.get()) v->refreshView();
            }))
            refreshAfterSkip_ = true;  // one already runs: look again once it has ended
    }
    // Comes after the three states because it must win over all of them: the big button turns into
    // the retirement button even if a fixture was found.
    if (c->retired) {
        if (card) card->setActive(false);
        if (transfer) transfer->setActive(false);
        if (start) start->setActive(true);
        setText(object(), "Panel/startBtnBig/Text", LM::getText("retired"));
    }
    setText(object(), "Panel/top/Panel/nameTxt",
            LM::getText("name_", c->myPlayerName) + "   " +
                LM::getText("goalAndAssist", c->playerGoals(), c->playerAssists()));
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(c->myLeagueIndex);
    setText(
        object(), "Panel/top/Panel/team/teamTxt",
        teamName(c->myTeam, c.get()) + " " + (league ? league->name : std::string()) + " " + std::to_string(c->year()));
    if (auto* stars = viewparts::part<TeamStarBar>(object(), "Panel/top/Panel/team/stars")) {
        TeamVOPtr club = TeamsConfigProxy::instance().getTeamVOByID(c->myTeam, c.get());
        // No club found shows zero stars.
        stars->setStar(club ? club->star : 0);
    }
}

// Waits for a skip that someone else started, since that one does not call back here. The flag is
// cleared before the refresh because refreshView may set it again, and clearing it afterwards
// would lose that request.
void LeagueMainView::update() {
    if (!refreshAfterSkip_ || SkipNoMeRound::instance) return;
    refreshAfterSkip_ = false;
    refreshView();
}

// Has no guard of its own, so callers test isHide first. The flag goes up at once, while the
// object lives on for hideDuration so that the effects can play; in between, create and awake
// treat this hub as replaceable.
void LeagueMainView::onClose() {
    isHide = true;
    if (auto* canvas = getComponent<Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    for (UIZoomEffect* z : object().getComponentsInChildren<UIZoomEffect>(true)) z->hide(false);
    Object::destroy(&object(), hideDuration);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

// open runs after the slide and reports whether its screen came up. On false a new hub is made, so
// a failed screen does not leave the player with nothing. The delayed call holds a copy of open
// and not the hub, which is due for destruction at the same time.
void LeagueMainView::leaveTo(std::function<bool()> open) {
    if (isHide) return;
    onClose();
    DelayCall::call(
        [open] {
            if (!open()) LeagueMainView::create();
        },
        hideDuration);
}

void LeagueMainView::onMore() {
    leaveTo([] { return MoreView::create() != nullptr; });
}

void LeagueMainView::onInbox() {
    leaveTo([] { return MailView::create() != nullptr; });
}

void LeagueMainView::onShop() {
    leaveTo([] { return ItemView::create(ItemView::SHOES_TAB, false, true) != nullptr; });
}

// Tests isHide before leaveTo does, because the top bar must not be hidden by a tap that is going
// to be ignored.
void LeagueMainView::onLeaderBoard() {
    if (isHide) return;
    if (TopMainView* bar = TopMainView::instance.get()) bar->hide();
    leaveTo([] { return LeagueAndCupInfoView::create() != nullptr; });
}

void LeagueMainView::onCoinKick() {
    leaveTo([] { return ActivityView::create() != nullptr; });
}

// Reached from the transfer button, which refreshView shows at the end of a season while no
// contract is signed.
void LeagueMainView::onTranster() {
    leaveTo([] { return ContractListView::create() != nullptr; });
}

void LeagueMainView::onReplay() {
    leaveTo([] { return ReplayView::create(false) != nullptr; });
}

// The big button's action, whatever its label says. A retired player gets the retirement view with
// the hub left in place. Unread mail comes up before a match as a choice between reading it and
// playing on; at the end of a season there is no fixture, so that check falls to onNextSeason.
void LeagueMainView::onNextMatch() {
    if (isHide) return;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    if (c->retired) {
        RetireView::create();
        return;
    }
    if (nextFixture() && MailBoxUtil::unreadCount(*c) > 0) {
        // The hint can be answered later, so both answers reach the hub weakly and the methods
        // they call test isHide again.
        eng::Weak<LeagueMainView> self(this);
        MailHintView::create(
            [self] {
                if (LeagueMainView* v = self.get()) v->onInbox();
            },
            [self] {
                if (LeagueMainView* v = self.get()) v->confirmStartNextMatch();
            });
        return;
    }
    confirmStartNextMatch();
}

// Also called from the mail hint, some time after the tap, so it decides anew whether the season
// is over.
void LeagueMainView::confirmStartNextMatch() {
    if (isHide) return;
    if (seasonOver()) {
        onNextSeason();
        return;
    }
    leaveTo([] {
        // Looked up after the slide, when the match is really about to open. If there is no
        // fixture by then, false brings the hub back.
        std::shared_ptr<EncounterVO> fixture = nextFixture();
        if (!fixture) return false;
        // Set before the view is created, so the session already holds the fixture when the view
        // starts.
        LeagueSession::instance().setEvo(fixture);
        return ConfirmNextMatchView::create(0) != nullptr;
    });
}

// Lets the season turn over after three checks in order: no unread mail, a signed contract, and
// the player's consent. The first two end the call early, so the confirmation appears just when
// the change can go ahead.
void LeagueMainView::onNextSeason() {
    if (isHide) return;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    eng::Weak<LeagueMainView> self(this);
    if (MailBoxUtil::unreadCount(*c) > 0) {
        Alert::create(
            LM::getText("haveUnreadMail"),
            [self] {
                if (LeagueMainView* v = self.get()) v->onInbox();
            },
            nullptr, false);
        return;
    }
    // A second barrier behind refreshView, which labels the button for the next season only if a
    // contract is there.
    if (!c->nextContract) {
        // The season can only turn over once a contract for it is signed.
        eng::Log::warn("next season asked without a signed contract");
        return;
    }
    Alert::create(
        LM::getText("confirmNextSeason_", c->season + 1),
        [self] {
            // The question may be answered after the hub has gone or begun to leave, and the
            // season must not be closed twice.
            LeagueMainView* v = self.get();
            if (!v || v->isHide) return;
            // The career is fetched again when the answer comes, because the reference taken above
            // is not carried into the callback. The season is closed before the new hub is
            // scheduled, so that hub shows the new season.
            if (const auto& career = CookieForLeague::currentLeagueData())
                runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *career));
            // This delay is separate from hideDuration. The new hub does not depend on which ends
            // first: onClose raises isHide, and create and awake accept a successor while the old
            // hub is still sliding.
            DelayCall::call([] { LeagueMainView::create(); }, NEXT_SEASON_DELAY);
            v->onClose();
        },
        nullptr, true);
}

// Confirming slides the hub out, ends the career session and loads the start page when the slide
// is over. Declining keeps the hub and arms the back key again, as the press that led here has
// used it up.
void LeagueMainView::onQuit() {
    if (isHide) return;
    eng::Weak<LeagueMainView> self(this);
    Alert::create(
        LM::getText("quitCareerAlert"),
        [self] {
            LeagueMainView* v = self.get();
            if (!v || v->isHide) return;
            const float wait = v->hideDuration;
            v->onClose();
            QuitLeagueCommand::excute();
            DelayCall::call([] { eng::Engine::get().scenes().loadScene("StartScene"); }, wait);
        },
        [self] {
            if (LeagueMainView* v = self.get()) v->armBackKey();
        },
        true);
}

void LeagueMainView::armBackKey() {
    // A press acts once and drops its action: staying on the hub arms it again.
    auto* back = getComponent<BackWhenClickESC>();
    // registerTemplate adds this component before its first call here; without it there is nothing
    // to arm.
    if (!back) return;
    eng::Weak<LeagueMainView> self(this);
    back->callBack = [self] {
        if (LeagueMainView* v = self.get()) v->onQuit();
    };
    back->setEnabled(true);
}

// Shows the team as part of the fixture's own competition, hence the league index and cup id.
// Without a fixture there is no side to show and the tap does nothing.
void LeagueMainView::onTeamInfo(bool homeTeam) {
    std::shared_ptr<EncounterVO> f = nextFixture();
    if (!f) return;
    TeamInfoView::create(homeTeam ? f->team1 : f->team2, f->leagueIndex, f->cupID);
}

void LeagueMainView::registerTemplate() {
    eng::Templates::add(TEMPLATE, [](Object* parent) {
        Canvas* canvas = Style::canvas("LeagueMainView", 10);
        if (parent) canvas->object().transform().setParent(&parent->transform(), false);
        Object* root = &canvas->object();
        root->addComponent<BaseCanvas>();
        auto* v = root->addComponent<LeagueMainView>();
        eng::Weak<LeagueMainView> w(v);
        // Ties a button to a method. The listener's life is bound to the view and the view is held
        // weakly as well, so a click cannot reach a destroyed hub. Both captures are copies,
        // because the lambda outlives this function.
        auto wire = [w, v](Button* b, void (LeagueMainView::*fn)()) {
            b->onClick.add(
                [w, fn] {
                    if (LeagueMainView* x = w.get()) (x->*fn)();
                },
                eng::LifeRef(v));
        };
        Object* panel = Style::element("Panel", root);
        panel->getComponent<RectTransform>()->stretch();
        Image* bg = Style::image(panel, "bg", eng::Color::white(), MatchDayArt::backdrop());
        bg->getComponent<RectTransform>()->stretch();
        // The header: the player with his season's goals and assists, his club, its league and the season.
        Object* top = Style::element("top", panel);
        // Below the top bar (TopMainView::HEIGHT), over the fixture's round line.
        top->getComponent<RectTransform>()->place({0.5f, 1}, {0, -124}, {680, 180}, {0.5f, 1});
        Image* head = Style::panel(top, "Panel", Palette::panel);
        head->getComponent<RectTransform>()->stretch();
        Text* name = Style::text(&head->object(), "nameTxt", "", TypeSize::heading, Palette::text,
                                 eng::TextAnchor::MiddleCenter, true);
        name->getComponent<RectTransform>()->place({0.5f, 1}, {0, -46}, {640, 60}, {0.5f, 0.5f});
        name->bestFit = true;
        // The line contains the player's name, so any markup characters in it are shown as they
        // are.
        name->richText = false;
        Object* team = Style::element("team", &head->object());
        team->getComponent<RectTransform>()->place({0.5f, 1}, {0, -124}, {640, 100}, {0.5f, 0.5f});
        Text* teamTxt =
            Style::text(team, "teamTxt", "", TypeSize::body, Palette::textMuted, eng::TextAnchor::MiddleCenter);
        teamTxt->getComponent<RectTransform>()->place({0.5f, 1}, {0, -20}, {640, 44}, {0.5f, 0.5f});
        teamTxt->bestFit = true;
        TeamStarBar* stars = TeamStarBar::build(team, "stars", 32);
        stars->getComponent<RectTransform>()->place({0.5f, 1}, {0, -66}, {160, 32}, {0.5f, 0.5f});
        top->addComponent<UISlideEffect>()->showEffect = SlideDirection::topToBottom;
        // The next fixture: the competition and round, both sides with their places, the kits.
        Text* time =
            Style::text(panel, "timeTxt", "", TypeSize::body, Palette::accent, eng::TextAnchor::MiddleCenter, true);
        // The blocks follow one another from the top: the header ends at 304 (124 + 180), this
        // line takes 305 to 355, the card 370 to 700 and the buttons 730 to 920. Making one taller
        // means moving those below it.
        time->getComponent<RectTransform>()->place({0.5f, 1}, {0, -330}, {640, 50}, {0.5f, 0.5f});
        time->bestFit = true;
        Object* next = Style::element("nextMatch", panel);
        next->getComponent<RectTransform>()->place({0.5f, 1}, {0, -370}, {680, 330}, {0.5f, 1});
        Image* info = Style::panel(next, "info", Palette::surface);
        info->getComponent<RectTransform>()->stretch();
        for (int side = 1; side <= 2; ++side) {
            // Gives "t1/team1Txt" and "t2/team2Txt", the paths refreshView writes to.
            const std::string n = std::to_string(side);
            Object* t = Style::element("t" + n, &info->object());
            // On a card 680 wide the centres fall at 170 and 510, so the sides cover 10 to 330 and
            // 350 to 670 and their tap areas do not meet.
            t->getComponent<RectTransform>()->place({side == 1 ? 0.25f : 0.75f, 1}, {0, -70}, {320, 120}, {0.5f, 0.5f});
            Text* tn = Style::text(t, "team" + n + "Txt", "", TypeSize::heading, Palette::text,
                                   eng::TextAnchor::MiddleCenter, true);
            tn->getComponent<RectTransform>()->place({0.5f, 1}, {0, -30}, {300, 60}, {0.5f, 0.5f});
            // A long club name shrinks a little, then ends in "…": a tap on the side shows it in full.
            tn->bestFit = true;
            tn->minFontSize = 26;
            tn->ellipsis = true;
            Text* pos = Style::text(t, "posTxt", "", TypeSize::caption, Palette::textMuted);
            pos->getComponent<RectTransform>()->place({0.5f, 1}, {0, -86}, {300, 40}, {0.5f, 0.5f});
            // A tap on a side opens its card; the hub stays.
            Button* infoBtn = Style::button(t, "infoBtn", "", ButtonKind::Ghost);
            infoBtn->getComponent<RectTransform>()->stretch();
            // Copied into a constant for the click, since side changes with the loop.
            const bool home = side == 1;
            infoBtn->onClick.add(
                [w, home] {
                    if (LeagueMainView* x = w.get()) x->onTeamInfo(home);
                },
                eng::LifeRef(v));
        }
        Object* kits = eng::Templates::instantiate("ui/league/LeagueKitsView", &info->object());
        // Without the kits the card still works: kitView stays empty and refreshView skips it.
        if (kits) {
            kits->getComponent<RectTransform>()->place({0.5f, 0}, {0, 30}, {300, 130}, {0.5f, 0});
            if (auto* k = kits->getComponent<LeagueKitsView>()) {
                k->useLeagueSessionVO = false;
                v->kitView = k;
            }
        }
        next->addComponent<UIZoomEffect>();
        // The career's screens, three to a row.
        Object* grid = Style::element("btns", panel);
        grid->getComponent<RectTransform>()->place({0.5f, 1}, {0, -730}, {680, 190}, {0.5f, 1});
        // name is the object name that paths use and key the text shown; the method decides what
        // the button does. They need not agree: "scheduleBtn" opens the inbox and "scorerBtn" the
        // shop.
        struct Entry {
            const char* name;
            const char* key;
            void (LeagueMainView::*fn)();
        };
        const Entry entries[] = {
            {"scheduleBtn", "hubMail", &LeagueMainView::onInbox},
            {"scorerBtn", "hubShop", &LeagueMainView::onShop},
            {"leaderBoardBtn", "tablesBtn", &LeagueMainView::onLeaderBoard},
            {"coinKickBtn", "hubActivity", &LeagueMainView::onCoinKick},
            {"replayBtn", "replays", &LeagueMainView::onReplay},
            {"moreBtn", "hubMore", &LeagueMainView::onMore},
        };
        // The bound must equal the number of entries above.
        for (int i = 0; i < 6; ++i) {
            Button* b = MenuKit::keyedButton(grid, entries[i].name, entries[i].key, ButtonKind::Secondary, {216, 84});
            // Column i % 3 - 1 gives -1, 0 or 1 and row i / 3 gives 0 or 1. Entry 4 lands at x 0
            // and y -142, the middle of the second row. A step of 228 leaves 12 between buttons
            // 216 wide.
            b->getComponent<RectTransform>()->place({0.5f, 1}, {(i % 3 - 1) * 228.0f, -42.0f - (i / 3) * 100.0f},
                                                    {216, 84}, {0.5f, 0.5f});
            wire(b, entries[i].fn);
        }
        // The inbox button under its object name, so the unread badge belongs here.
        Object* mail = grid->find("scheduleBtn");
        Object* badge = Style::element("mailHint", mail);
        badge->getComponent<RectTransform>()->place({1, 1}, {-8, -8}, {40, 40}, {0.5f, 0.5f});
        Style::image(badge, "bg", Palette::danger, Style::circle())->getComponent<RectTransform>()->stretch();
        Style::text(badge, "Text", "", TypeSize::small, Palette::text, eng::TextAnchor::MiddleCenter, true)
            ->getComponent<RectTransform>()
            ->stretch();
        badge->addComponent<MailHint>();
        grid->addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
        // The big button (next match, next season, retired) and, at the season's end, the transfer button.
        Button* start = MenuKit::keyedButton(panel, "startBtnBig", "nextMatch", ButtonKind::Primary, {460, 110});
        start->getComponent<RectTransform>()->place({0.5f, 0}, {0, 170}, {460, 110}, {0.5f, 0});
        start->onClick.add(
            [w] {
                if (LeagueMainView* x = w.get()) x->onNextMatch();
            },
            eng::LifeRef(v));
        start->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
        // refreshView switches both big buttons through these references and skips one that is
        // gone.
        v->startBtnBig = &start->object();
        Button* transfer = MenuKit::keyedButton(panel, "transferBtn", "hubTransfer", ButtonKind::Accent, {460, 110});
        transfer->getComponent<RectTransform>()->place({0.5f, 0}, {0, 170}, {460, 110}, {0.5f, 0});
        wire(transfer, &LeagueMainView::onTranster);
        transfer->object().addComponent<UISlideEffect>()->showEffect = SlideDirection::bottomToTop;
        // Lies exactly over the start button, so it stays hidden until refreshView asks for it.
        transfer->object().setActive(false);
        v->transferBtn = &transfer->object();
        Button* quit = MenuKit::keyedButton(panel, "quitBtn", "quit", ButtonKind::Ghost, {240, 76});
        quit->getComponent<RectTransform>()->place({0.5f, 0}, {0, 60}, {240, 76}, {0.5f, 0});
        wire(quit, &LeagueMainView::onQuit);
        root->addComponent<BackWhenClickESC>();
        // Has to follow the line that adds the component, or armBackKey would find none and
        // return.
        v->armBackKey();
        // Called last, so the hook receives the complete tree.
        DebugHooks::call(DebugHooks::hub, *root);
        return root;
    });
    // Paths made from the element names above; a renamed element must be changed here and in
    // refreshView as well.
    ViewPaths::declare(TEMPLATE, {"Panel/top/Panel/nameTxt",
                                  "Panel/top/Panel/team/teamTxt",
                                  "Panel/top/Panel/team/stars",
                                  "Panel/timeTxt",
                                  "Panel/nextMatch/info",
                                  "Panel/nextMatch/info/t1/team1Txt",
                                  "Panel/nextMatch/info/t2/team2Txt",
                                  "Panel/nextMatch/info/t1/posTxt",
                                  "Panel/nextMatch/info/t2/posTxt",
                                  "Panel/nextMatch/info/t1/infoBtn",
                                  "Panel/nextMatch/info/t2/infoBtn",
                                  "Panel/startBtnBig",
                                  "Panel/startBtnBig/Text",
                                  "Panel/transferBtn",
                                  "Panel/quitBtn",
                                  "Panel/btns/scheduleBtn",
                                  "Panel/btns/scheduleBtn/mailHint",
                                  "Panel/btns/scorerBtn",
                                  "Panel/btns/leaderBoardBtn",
                                  "Panel/btns/coinKickBtn",
                                  "Panel/btns/replayBtn",
                                  "Panel/btns/moreBtn"});
}
