/*
 * Runs the screen around a live match: it starts the simulator on the same object, shows its clock
 * and score, and answers its messages. awake subscribes to the messages and start fills the screen
 * and begins the match. The end of each period brings up one continue button, and onContinue asks
 * the simulator what that press means: second half, extra time or leaving. close then fades the
 * screen out and passes the result to the event screen, the cup runner or the league runner. The
 * pace is shared between matches through a static field.
 */
#include "matchday/ui/MatchSimulateView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/behaviours/MessageTable.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ItemViewWatch.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/TeamsConfigProxy.h"
#include "core/ui/AsynLoadingView.h"
#include "core/ui/RowEffects.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/ViewParts.h"
#include "matchday/FirstLeg.h"
#include "matchday/ui/HighLightsView.h"
#include "matchday/ui/LeagueChanceLaunch.h"
#include "matchday/ui/MatchNames.h"
#include "matchday/ui/RoundFollowUps.h"
#include "matchday/ui/UseGTCDView.h"
#include "progression/ui/MyMatchResultView.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/MatchSimulator.h"

using eng::Object;
using eng::ui::Text;

using viewparts::part;
using viewparts::setText;

MatchSimulateView* MatchSimulateView::create(const EncounterVO& evo) {
    Object* o = eng::Templates::instantiate(TEMPLATE);
    MatchSimulateView* v = o ? o->getComponent<MatchSimulateView>() : nullptr;
    // The fixture is set only after the template is built, so the builder itself cannot depend on
    // it; start is where it is first read.
    if (v) v->evo = evo;
    return v;
}

namespace {
/** The reward screen for the match's result, once the end-of-round work is in and REWARD_DELAY has
 *  passed; the loading box goes with it. */
void showRewardLater(const std::shared_ptr<MatchResult>& result) {
    // The lambda holds its own share of the result, so the result outlives the match view during
    // the delay.
    DelayCall::call(
        [result] {
            MyMatchResultView::create(*result);
            AsynLoadingView::close();
        },
        MatchSimulateView::REWARD_DELAY);
}
}  // namespace

std::string MatchSimulateView::et() {
    return LM::getText("addedTimeClock");
}

std::string MatchSimulateView::clockText(int currentTime, bool firstHalf, bool extraTime) {
    // Extra time is tested first, so its minutes never become the added-time text: minute 5 gives
    // 95'. In normal time minute 10 gives 10' in the first half and 55' in the second, while 46 or
    // more gives the added-time text in either half.
    if (extraTime) return std::to_string(currentTime + 90) + "'";
    if (currentTime >= 46) return et();
    return std::to_string(firstHalf ? currentTime : currentTime + 45) + "'";
}

void MatchSimulateView::awake() {
    // Each of these four handlers drops a null event, so the methods behind them can take a
    // reference.
    MessageTable::listenFor<MatchEventPtr>(*this, MatchSimulator::MSG_GOAL, [this](const MatchEventPtr& e) {
        if (e) handleGoalEvent(*e);
    });
    MessageTable::listenFor<MatchEventPtr>(*this, MatchSimulator::MSG_FIRST_HALF_END, [this](const MatchEventPtr& e) {
        if (e) hanldeFirstHalfEndEvent(*e);
    });
    MessageTable::listenFor<MatchEventPtr>(*this, MatchSimulator::MSG_SECOND_HALF_END, [this](const MatchEventPtr& e) {
        if (e) hanldeSecondHalfEndEvent(*e);
    });
    MessageTable::listenFor<MatchEventPtr>(*this, MatchSimulator::MSG_ET_END, [this](const MatchEventPtr& e) {
        if (e) hanldeETEndEvent(*e);
    });
    MessageTable::listen(*this, MatchSimulator::MSG_GO_KICK_SCENE, [this](const std::any&) { onGoKickScene(); });
    // The simulator's goal-attempt wait opens the offer through the view.
    MessageTable::listenFor<EncounterVO>(*this, MatchSimulator::MSG_OPEN_GOAL_ATTEMPT,
                                         [](const EncounterVO& e) { UseGTCDView::create(e); });
}

void MatchSimulateView::onGoKickScene() {
    startPendingLeagueChance();
}

void MatchSimulateView::start() {
    // The simulator and the commentary sit on this object too. Without this call, loading the kick
    // scene would end the match along with the career scene.
    object().dontDestroyOnLoad();
    _simulator = getComponent<MatchSimulator>();
    _timeTxt = part<Text>(object(), "Panel/top/timeInfo/timeTxt");
    _maskBg = part<eng::ui::Image>(object(), "Panel/maskBg");
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    for (int side = 1; side <= 2; ++side) {
        const int team = side == 1 ? evo.team1 : evo.team2;
        TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(team, career);
        const std::string icon = "Panel/top/team" + std::to_string(side) + "Icon";
        setText(object(), icon + "/nameTxt", t ? t->name : std::string());
        if (auto* img = part<eng::ui::Image>(object(), icon))
            img->sprite = MatchNames::sideIcon(team, evo.team1, evo.team2, MatchNames::mySide(evo));
    }
    if (auto* agg = part<eng::ui::CanvasGroup>(object(), "Panel/totalScore")) {
        // The panel starts invisible and fades in after the delay. Outside a cup it is switched
        // off as well, so the fade has nothing to show.
        agg->alpha = 0;
        eng::ui::UITween::fade(*agg, 1, AGG_FADE).setDelay(AGG_DELAY);
        // Only a cup match can show it (a second leg); the score rule decides.
        if (!evo.isCup()) agg->object().setActive(false);
    }
    setText(object(), "Panel/top/Text", MatchNames::title(evo));
    // The match starts before the first score is drawn at the end of start, because
    // refreshScoreNow draws nothing until the simulator has a result.
    if (MatchSimulator* sim = simulator())
        sim->startMatch(World::loaded(), CookieForLeague::currentLeagueData(), evo.team1, evo.team2,
                        MatchNames::mySide(evo), evo);
    startRoutine(clock());
    eng::Weak<MatchSimulateView> self(this);
    // The handler's id is kept so that onDestroy can remove it. The weak handle turns a late call
    // into a no-op once the view is gone.
    sceneLoadedHandler_ = eng::Engine::get().scenes().sceneLoaded.add(
        [self](const std::string& scene) {
            if (MatchSimulateView* v = self.get()) v->onSceneLoaded(scene);
        },
        eng::LifeRef(this));
    if (eng::ui::Image* bg = _maskBg.get()) {
        // The template's alpha is saved before the colour is cleared. In the other order the saved
        // value would be 0 and the fade would end invisible.
        backdropAlpha_ = bg->color.a;
        bg->color = eng::Color(1, 1, 1, 0);
        eng::ui::UITween::fade(*bg, backdropAlpha_, BACKDROP_FADE).setDelay(BACKDROP_DELAY);
    }
    ItemViewWatch::watch(
        *this,
        [self] {
            if (MatchSimulateView* v = self.get()) v->onItemViewShow();
        },
        [self] {
            if (MatchSimulateView* v = self.get()) v->onItemViewHide();
        });
    // The pace carries over from the last match, and it must be set before updateSpeedIcon, which
    // picks the icon from the simulator's value.
    if (MatchSimulator* sim = simulator()) sim->timeScale = _lastTimeScale;
    updateSpeedIcon();
    refreshScore(true);
}

void MatchSimulateView::onDestroy() {
    // The engine may already be gone at shutdown, so it is checked before its scene list is
    // touched.
    if (eng::Engine::exists()) eng::Engine::get().scenes().sceneLoaded.remove(sceneLoadedHandler_);
}

eng::Routine MatchSimulateView::clock() {
    for (;;) {
        // Both handles are looked up again on each pass. If either is missing the label stays as
        // it is and the loop goes on waiting, 0.05 s at a time.
        if (MatchSimulator* sim = simulator(); sim && _timeTxt)
            _timeTxt->setText(clockText(sim->currentTime(), sim->isFirstHalf(), sim->isExtraMatchTime()));
        co_await eng::WaitSeconds{CLOCK_EVERY};
    }
}

void MatchSimulateView::onAcc() {
    MatchSimulator* sim = simulator();
    if (!sim) return;
    // A reference, so each assignment below changes the simulator's pace directly. Exact
    // comparison of floats works because the same literals are written and compared; a new pace
    // needs a branch here and in updateSpeedIcon. Any other value stays unchanged.
    float& p = sim->timeScale;
    if (p == 1.0f)
        p = 0.5f;
    else if (p == 0.5f)
        p = 0.1f;
    else if (p == 0.1f)
        p = 1.0f;
    _lastTimeScale = p;
    updateSpeedIcon();
}

void MatchSimulateView::updateSpeedIcon() {
    MatchSimulator* sim = simulator();
    auto* img = part<eng::ui::Image>(object(), "Panel/top/timeInfo/accBtn");
    if (!sim || !img) return;
    if (sim->timeScale == 0.1f)
        img->sprite = fastestIcon;
    else if (sim->timeScale == 0.5f)
        img->sprite = fastIcon;
    else if (sim->timeScale == 1.0f)
        img->sprite = normalIcon;
}

void MatchSimulateView::refreshScore(bool now) {
    if (now) {
        refreshScoreNow();
        return;
    }
    // The delayed draw reads the result when it fires, not when it was asked for. With two goals
    // close together, each draw shows the totals of its own moment.
    eng::Weak<MatchSimulateView> self(this);
    DelayCall::call(
        [self] {
            if (MatchSimulateView* v = self.get()) v->refreshScoreNow();
        },
        SCORE_DELAY);
}

void MatchSimulateView::refreshScoreNow() {
    MatchSimulator* sim = simulator();
    // The result is missing until a match has been set up; the labels then keep their old text.
    if (!sim || !sim->result) return;
    const MatchResult& r = *sim->result;
    setText(object(), "Panel/top/team1Icon/scoreTxt", std::to_string(r.team1Goals));
    setText(object(), "Panel/top/team2Icon/scoreTxt", std::to_string(r.team2Goals));
    if (!evo.isCup()) return;
    Object* panel = object().find("Panel/totalScore");
    if (!panel) return;
    std::optional<std::pair<int, int>> agg;
    const auto& career = CookieForLeague::currentLeagueData();
    // FirstLeg decides whether there is an earlier leg to add. Without one, or without a career,
    // agg stays empty and the panel is hidden. An aggregate of 3 and 2 writes "3" to t1 and "2" to
    // t2.
    if (std::optional<SimpleRoundRecords> leg = career ? FirstLeg::of(World::loaded(), *career, evo) : std::nullopt)
        agg = FirstLeg::aggregate(*leg, r, sim->enemeyTeam());
    panel->setActive(agg.has_value());
    if (agg) {
        setText(*panel, "t1", std::to_string(agg->first));
        setText(*panel, "t2", std::to_string(agg->second));
    }
}

void MatchSimulateView::handleGoalEvent(const MatchEventVO& vo) {
    // Goal messages also arrive for attempts without isWin, and those leave the score alone.
    if (vo.isWin) refreshScore(false);
}

// Shows the one continue panel that all period ends share. Label, highlights button and pulse are
// set on every call, so nothing is left over from the period before.
void MatchSimulateView::showContinue(const std::string& labelKey, bool highlights, bool pulse) {
    if (Object* c = object().find("Panel/bottom/continue")) c->setActive(true);
    setText(object(), "Panel/bottom/continue/continueBtn/Text", LM::getText(labelKey));
    if (Object* h = object().find("Panel/bottom/continue/highLightBtn")) h->setActive(highlights);
    if (Object* ani = object().find("Panel/bottom/continue/continueBtn/ani")) ani->setActive(pulse);
}

void MatchSimulateView::hanldeFirstHalfEndEvent(const MatchEventVO&) {
    showContinue("secondHalf", false, true);
}

void MatchSimulateView::hanldeSecondHalfEndEvent(const MatchEventVO&) {
    MatchSimulator* sim = simulator();
    // onContinue asks needEXMatch again when the button is pressed, so the label and the action
    // follow the same rule. Change both together.
    showContinue(sim && sim->needEXMatch(evo) ? "goET" : "continue", true, false);
}

void MatchSimulateView::hanldeETEndEvent(const MatchEventVO&) {
    showContinue("continue", true, false);
}

void MatchSimulateView::onContinue() {
    Object* panel = object().find("Panel/bottom/continue");
    auto* canvas = getComponent<eng::ui::Canvas>();
    // close switches the canvas input off and sets _closing, and a hidden panel fails
    // activeInHierarchy, so a second press during a change of period or the fade does nothing.
    if (_closing || !panel || !panel->activeInHierarchy() || !canvas || !canvas->inputEnabled) return;
    MatchSimulator* sim = simulator();
    if (!sim) return;
    // At half time the simulator still reports the first half until startSecondHalf is called.
    // This is tested first, so the extra-time question is not asked at half time.
    if (sim->isFirstHalf()) {
        panel->setActive(false);
        sim->startSecondHalf();
    } else if (sim->needEXMatch(evo)) {
        panel->setActive(false);
        sim->startExtraMatch();
    } else {
        close();
    }
}

void MatchSimulateView::onHighLights() {
    MatchSimulator* sim = MatchSimulator::instance.get();
    const size_t n = sim ? sim->replays.size() : 0;
    eng::Log::info("highLights: " + std::to_string(n));
    // Without replays the press only writes the log line.
    if (n > 0) HighLightsView::create(sim->replays, sim->result);
}

void MatchSimulateView::setCanvas(bool on) {
    if (auto* c = getComponent<eng::ui::Canvas>()) c->setEnabled(on);
}

void MatchSimulateView::onSceneLoaded(const std::string& scene) {
    // The canvas shows in the career scene alone. Only drawing is switched here; the object and
    // its simulator live on during a kick.
    setCanvas(scene == "LeagueScene");
}

void MatchSimulateView::onItemViewShow() {
    // During a kick the canvas is already hidden by onSceneLoaded. Without this test, closing an
    // item view there would bring the match screen up over the kick; onItemViewHide has the same
    // test for that reason.
    if (eng::Engine::get().scenes().activeSceneName() == "KickScene") return;
    if (MatchSimulator* sim = simulator()) sim->paused = true;
    setCanvas(false);
}

void MatchSimulateView::onItemViewHide() {
    if (eng::Engine::get().scenes().activeSceneName() == "KickScene") return;
    if (MatchSimulator* sim = simulator()) sim->paused = false;
    setCanvas(true);
}

void MatchSimulateView::close() {
    // Runs once per match. A second pass would start the end of the round again for the same
    // result.
    if (_closing) return;
    _closing = true;
    if (auto* agg = part<eng::ui::CanvasGroup>(object(), "Panel/totalScore")) eng::ui::UITween::fade(*agg, 0, AGG_HIDE);
    if (auto* canvas = getComponent<eng::ui::Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>(true)) s->hide(false);
    if (auto* scroll = object().getComponentInChildren<eng::ui::ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
    for (FBSocreRenderEffect* e : object().getComponentsInChildren<FBSocreRenderEffect>(true)) e->hide();
    if (auto* mask = part<eng::ui::CanvasGroup>(object(), "Panel/mask")) eng::ui::UITween::fade(*mask, 0, MASK_HIDE);
    // Destruction waits hideDuration, which leaves time for the fades and keeps the simulator
    // reachable for the lines below.
    Object::destroy(&object(), hideDuration);
    MatchSimulator* sim = simulator();
    std::shared_ptr<MatchResult> result = sim ? sim->result : nullptr;
    // Without a result the screen just closes and no round is finished.
    if (result) startRoundEnd(result);
    if (eng::ui::Image* bg = _maskBg.get()) eng::ui::UITween::fade(*bg, 0, BACKDROP_HIDE);
}

void MatchSimulateView::startRoundEnd(std::shared_ptr<MatchResult> result) {
    // The follow-ups hold the result: the view's object goes before they run.
    if (evo.isEvent()) {
        // An event fixture belongs to no league or cup round, so it skips both runners and opens
        // its result screen as the view's object goes.
        DelayCall::call([result] { screenLinks().eventMatchResult(*result); }, hideDuration);
        return;
    }
    // The round is finished in the career in memory, the one the match was played for.
    const auto& career = CookieForLeague::currentLeagueData();
    if (evo.isCup()) {
        const CupStatusVO* status = career ? CupSimulator::getCupStatusVO(evo.cupID, *career) : nullptr;
        const int round = status ? status->round : 1;
        // In a cup the loading box is scheduled before the runner starts; the league branch below
        // schedules it only when the runner calls back.
        DelayCall::call([] { AsynLoadingView::create(); }, LOADING_DELAY);
        CupRoundRunner::run(
            World::loaded(), career, *result, evo.cupID, round, runRoundFollowUps,
            [result] { showRewardLater(result); }, false);
        return;
    }
    const int round = career ? career->round : 1;
    LeagueRoundRunner::run(
        World::loaded(), career, *result, round, runRoundFollowUps,
        [result] {
            // The box opens 0.5 s after the callback and showRewardLater closes it at 1.0 s.
            // LOADING_DELAY must stay below REWARD_DELAY, or the close would come before the box
            // exists and leave it open.
            DelayCall::call([] { AsynLoadingView::create(); }, LOADING_DELAY);
            showRewardLater(result);
        },
        false);
}
