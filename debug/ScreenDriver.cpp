/*
 * Plays the game without a person: each tick() finds the top canvas, looks up the rule registered
 * under its name and lets that rule press a button or call a handler. begin() comes first, as it
 * seeds the generator behind the random choices and loads the scene. When no rule acts, tick()
 * plays the kick scene if it can, or else runs one frame. Frames go through the AutoPlayRun, which
 * is also told of progress and failure, and seen_ and seenAt_ carry the age of the current screen
 * from one tick to the next.
 */
#include "debug/ScreenDriver.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include "career/CareerSeason.h"
#include "career/ui/ChooseDataSlotView.h"
#include "career/ui/ChooseFirstContractView.h"
#include "career/ui/ChooseNationView.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "debug/AttemptDriver.h"
#include "debug/AutoPlay.h"
#include "debug/AutoPlayRun.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/InitScene.h"
#include "matchday/ui/MatchSimulateView.h"
#include "matchday/ui/RoundFollowUps.h"
#include "matchday/ui/UseGTCDView.h"
#include "services/ui/RewindView.h"
#include "simulation/CupSimulator.h"
#include "simulation/MatchSimulator.h"
#include "simulation/QuickSimulateMatchUtil.h"

#include <set>

using eng::Object;

namespace {

/** Overlays that never wait for a person. */
const std::set<std::string>& overlays() {
    // Matched by exact object name in topCanvas(). A canvas missing here that stays above the
    // others would hide the real screen from the rules; one listed here can never have its own
    // rule take effect.
    static const std::set<std::string> s = {"ShowFPS",       "BlockCanvas",     "bgCanvas",   "DragEdgeHints",
                                            "CheerWhenGoal", "OffsideHint",     "DisTxt",     "BullEyeAddNum",
                                            "WindPanel",     "ScreenShotFrame", "TopMainView"};
    return s;
}

// The league alone is not enough: cups may still have matches after its last round, and hub() must
// keep playing until both have ended.
bool seasonOver(const LeagueStatusVO& c) {
    return c.isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), c);
}

}  // namespace

ScreenDriver::ScreenDriver(AutoPlayRun& run) : run_(run) {
    buildRules();
}

void ScreenDriver::begin(const std::string& scene) {
    // The decisions get their own generator, seeded from the run's seed, so the same seed repeats
    // the same draws. The + 1 keeps a run seed of 0 from seeding with 0.
    gen_.seed(run_.seed() * 0x9e3779b97f4a7c15ull + 1);
    // The game always opens on the start page, which fills the quick simulation's random list; a run
    // that begins further in fills it as the start page would.
    QuickSimulateMatchUtil::initRandom();
    eng::Engine::get().scenes().loadScene(scene);
    eng::Engine::get().processPendingSceneLoad();
    run_.quietNetworkClock();
}

// Considers active root canvases only and returns null when none is left after the overlays. The
// >= settles ties: of two canvases with order 5, the one found later wins.
Object* ScreenDriver::topCanvas() {
    Object* top = nullptr;
    int best = -1000000;
    for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>()) {
        Object& o = c->object();
        if (!o.activeInHierarchy() || o.transform().parent() || overlays().count(o.name)) continue;
        if (c->sortingOrder >= best) {
            best = c->sortingOrder;
            top = &o;
        }
    }
    return top;
}

// Builds a text for diagnosis and changes nothing. The part after "under it" lists the other
// active canvases with their sorting order, overlays included, to show what may be covering or
// blocking the screen.
std::string ScreenDriver::topScreen() const {
    Object* top = topCanvas();
    if (!top) return InitScene::instance ? "KickScene" : "no screen";
    std::string buttons;
    for (eng::ui::Button* b : top->getComponentsInChildren<eng::ui::Button>())
        if (b->interactable) buttons += (buttons.empty() ? "" : ", ") + b->object().name;
    if (MatchSimulator* m = MatchSimulator::instance.get())
        buttons += eng::cat("; match minute ", m->currentFullTime(), m->paused ? ", paused" : "",
                            m->isWaitingPlayerOperate() ? ", waiting for the user" : "",
                            m->needWaitGT ? ", goal-attempt offer" : "", m->isRunning() ? "" : ", stopped");
    std::string others;
    for (eng::ui::Canvas* c : Object::findObjectsOfType<eng::ui::Canvas>())
        if (c->object().activeInHierarchy() && &c->object() != top)
            others += (others.empty() ? "" : ", ") + c->object().name + eng::cat("@", c->sortingOrder);
    if (!others.empty()) buttons += "; under it " + others;
    return top->name + (buttons.empty() ? std::string(" (no buttons)") : " (buttons: " + buttons + ")");
}

std::vector<std::string> ScreenDriver::screensWithRules() const {
    std::vector<std::string> out;
    for (const Rule& r : rules_) out.push_back(r.screen);
    return out;
}

// Skips buttons that are disabled or hidden, so a name used twice resolves to the first one that
// can be pressed. It does not test the position; callers that care add onScreen().
eng::ui::Button* ScreenDriver::findButton(Object& o, const std::string& name) {
    for (eng::ui::Button* b : o.getComponentsInChildren<eng::ui::Button>())
        if (b->object().name == name && b->interactable && b->object().activeInHierarchy()) return b;
    return nullptr;
}

// Tests the midpoint of two opposite corners, not the whole rectangle. A button from x = -40 to 60
// has its centre at 10 and counts as on screen; one from -60 to 40 has it at -10 and does not.
bool ScreenDriver::onScreen(eng::ui::Button& b) {
    eng::Vec2 c[4];
    eng::ui::RectTransform::of(&b.object())->worldCorners(c);
    const eng::Vec2 m = (c[0] + c[2]) * 0.5f;
    return m.x > 0 && m.y > 0 && m.x < static_cast<float>(eng::Screen::width()) &&
           m.y < static_cast<float>(eng::Screen::height());
}

// Takes one draw from gen_ on each call, so an added or removed call shifts the later choices of a
// run with the same seed.
bool ScreenDriver::toss(double chance) {
    return std::uniform_real_distribution<double>(0, 1)(gen_) < chance;
}

// True means that the button was found and tapped, not that the screen changed. False means that
// nothing was tapped, which lets the caller try another button.
bool ScreenDriver::press(Object& screen, const std::string& name) {
    eng::ui::Button* b = findButton(screen, name);
    if (!b) return false;
    eng::Vec2 c[4];
    eng::ui::RectTransform::of(&b->object())->worldCorners(c);
    AttemptDriver d([this](int n) { run_.step(n); });
    eng::Log::info("auto-play: " + screen.name + ": " + name);
    eng::Weak<Object> was(&screen);  // before the tap: the frames it runs may take the screen
    d.h.tap((c[0] + c[2]) * 0.5f);
    // Ends once the screen is destroyed or another canvas is on top, including a popup opened over
    // it. A tap that stays on the same screen runs on to the LEAVE_SECONDS limit.
    run_.runUntil([was] { return !was || topCanvas() != was.get(); }, LEAVE_SECONDS);
    return true;
}

// The order of the names is the priority, with one press a call: AssignSkillView taps "add" on
// each visit while it can be pressed, and only then okBtn.
bool ScreenDriver::pressAny(Object& screen, const std::vector<std::string>& buttons) {
    for (const std::string& b : buttons)
        if (press(screen, b)) return true;
    return false;
}

void ScreenDriver::buildRules() {
    // The names are copied into the returned function because it outlives this call inside rules_.
    // It also keeps this pointer, so the rules are valid only while the driver stays at its
    // address.
    auto ok = [this](std::vector<std::string> names) {
        return [this, names](Object& s) { return pressAny(s, names); };
    };
    // A rule returns true when it has acted and false to let tick() carry on. tick() stops at the
    // first rule whose name matches, so a second entry for the same screen would not be reached.
    rules_ = {
        // The new career: nation 10015, the first club offered (list picks go through the picker's own
        // handler, as a tap on the row does).
        {"ChooseNationView",
         [](Object& s) {
             ChooseNationView* v = s.getComponent<ChooseNationView>();
             if (!v) return false;
             for (const NationVOPtr& n : ChooseNationView::sortedNations())
                 if (n->id == AutoPlay::NATION) {
                     eng::Log::info("auto-play: ChooseNationView: nation " + std::to_string(n->id));
                     v->onSelectTeam(n);
                     return true;  // tick waits for the screen to go
                 }
             return false;
         }},
        {"ChooseFirstContractView",
         [](Object& s) {
             ChooseFirstContractView* v = s.getComponent<ChooseFirstContractView>();
             if (!v || v->res.empty()) return false;
             eng::Log::info("auto-play: ChooseFirstContractView: club " + std::to_string(v->res.front()->id));
             v->onChooseContract(ChooseFirstContractView::offerOf(*v->res.front()));
             return true;
         }},
        {"ContractDetailView", ok({"confirmBtn"})},
        // The games-profile sign-in offer after a new career: taken.
        {"ConnectGPlayView", ok({"okBtn"})},
        {"ChooseDataSlotView",
         [](Object& s) {
             ChooseDataSlotView* v = s.getComponent<ChooseDataSlotView>();
             if (!v || v->forLoad) return false;
             eng::Log::info("auto-play: ChooseDataSlotView: slot 1");
             v->onSave(AutoPlayRun::SLOT);
             return true;
         }},
        // The unread-mail reminder: to the inbox once a season (for its awards), else dismissed.
        {"MailHintView",
         [this](Object& s) {
             const auto& c = CookieForLeague::currentLeagueData();
             const int season = c ? c->season : 0;
             // The season is marked only after okBtn was really pressed; otherwise the reminder is
             // dismissed and the inbox is tried again at the next one.
             if (inboxSeason_ != season && press(s, "okBtn")) {
                 inboxSeason_ = season;
                 inboxPresses_ = 0;
                 return true;
             }
             return pressAny(s, {"cancelBtn", "closeBtn"});
         }},
        // The inbox: the awards that show, then back.
        {"MailView",
         [this](Object& s) {
             if (inboxPresses_ < MAX_AWARD_PRESSES)
                 for (const char* b : {"coinBtn", "gemBtn"})
                     if (eng::ui::Button* btn = findButton(s, b); btn && onScreen(*btn)) {
                         // Counted before the press and reset only by the MailHintView rule. The
                         // cap covers all visits until then and keeps an award button that never
                         // goes away from holding the driver in the inbox.
                         ++inboxPresses_;
                         return press(s, b);
                     }
             return press(s, "backBtn");
         }},
        // The season-end review: its award, then on.
        {"ContractResultView", ok({"continueBtn"})},
        {"LeagueMainView", [this](Object& s) { return hub(s); }},
        {"ConfirmNextMatchView", ok({"startBtn"})},
        {"AddEnergyView", [this](Object& s) { return outOfEnergy(s); }},
        {"MatchSimulateView", [this](Object& s) { return liveMatch(s); }},
        {"UseGTCDView",
         [this](Object& s) {
             UseGTCDView* v = s.getComponent<UseGTCDView>();
             const auto& c = CookieForLeague::currentLeagueData();
             return paidOffer(s, "useBtn", "cancelBtn", v && c && c->gems >= v->gemsForGT());
         }},
        {"RewindView",
         [this](Object& s) {
             return paidOffer(s, "rewindBtn", "cancelBtn", RewindView::leftGems() >= RewindView::needUseNum());
         }},
        // A retry for a video: this build plays no videos, so it is never affordable.
        {"RewindByAdsView", [this](Object& s) { return paidOffer(s, "rewindBtn", "cancelBtn", false); }},
        // The shop, where a paid offer sends a player short of gems: closed, nothing bought.
        {"ItemView", ok({"closeBtn"})},
        {"MyMatchResultView", ok({"okBtn", "closeBtn"})},
        {"AllMatchResultView", ok({"okBtn"})},
        {"SimpleLeaderboardView", ok({"okBtn"})},
        {"LeagueOrCupEndView", ok({"okBtn"})},
        {"AssignSkillView", ok({"add", "okBtn", "closeBtn"})},
        {"TutoImageView", ok({"closeBtn"})},
        {"DribbleTutoView", ok({"closeBtn", "skipButton"})},
        {"ChooseKitView", ok({"closeBtn"})},
    };
}

// Makes at most one decision a call. The order matters: the screen's age is updated first because
// newCareer() and the rules measure their delay from it.
void ScreenDriver::tick() {
    const auto& career = CookieForLeague::currentLeagueData();
    Object* top = topCanvas();
    if (top != seen_.get()) {
        // The clock restarts on a change to no screen as well, which is what newCareer() relies on
        // to time an empty scene.
        seen_ = top;
        seenAt_ = eng::Time::unscaledTime();
    }
    if (career.get() != career_) {
        career_ = career.get();  // a career made or loaded
        run_.progressed();
    }
    if (!career && newCareer()) return;
    // The callback comes before the rules, so it sees the screen untouched. told_ is set only when
    // it returns true; after false it is called again on the next tick.
    if (top && onSettled && told_.get() != top && eng::Time::unscaledTime() - seenAt_ >= SETTLE_SECONDS &&
        onSettled(*top))
        told_ = top;
    if (top && eng::Time::unscaledTime() - seenAt_ >= SETTLE_SECONDS)
        for (const Rule& r : rules_)
            if (r.screen == top->name) {
                // Compared after the action to tell a tap, which has already run frames and
                // waited, from a direct handler call, which has not. The weak handle is needed
                // because the action may destroy the screen.
                const uint64_t frame = eng::Time::frameCount();
                eng::Weak<Object> was(top);
                if (!r.act(*top)) break;
                // An action that ran no frame (a picker's handler) waits for its screen to go, like a tap.
                if (eng::Time::frameCount() == frame)
                    run_.runUntil([was] { return !was || topCanvas() != was.get(); }, LEAVE_SECONDS);
                return;
            }
    if (InitScene::instance && !AttemptSession::current().isReplay && kickScene()) return;
    // Reached when nothing acted; running a frame here is what lets animations, matches and delays
    // move on.
    run_.step(1);
}

bool ScreenDriver::hub(Object& s) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return false;
    if (seasonOver(*c)) return nextSeason();
    return press(s, "startBtnBig");
}

// The close comes first: without a closeBtn the method returns false and no waiting time is spent
// behind an open view.
bool ScreenDriver::outOfEnergy(Object& s) {
    // Its main button leads to the shop; the player closes it instead and waits.
    if (!press(s, "closeBtn")) return false;
    // The player waits for the next energy point; the driver never grants it.
    run_.wait(GameConfig::ENERGY_RECOVER_SECONDS);
    return true;
}

// Taps accBtn until the simulator's timeScale is 0.1, then only continueBtn. With neither to press
// it returns false, and tick() lets the match run on by a frame.
bool ScreenDriver::liveMatch(Object& s) {
    MatchSimulator* sim = MatchSimulator::instance.get();
    if (sim && sim->timeScale != 0.1f && findButton(s, "accBtn")) return press(s, "accBtn");
    return press(s, "continueBtn");
}

bool ScreenDriver::paidOffer(Object& s, const std::string& take, const std::string& refuse, bool affordable) {
    // The toss comes first whatever the purse, so the driver's draws do not hang on it.
    const bool want = toss(TAKE_OFFER);
    // Both conditions must hold: a won toss with too few gems still refuses. If the chosen button
    // is not there the result is false, and the next tick tosses again.
    return press(s, want && affordable ? take : refuse);
}

// Aiming is tried before the slider duel. False means that the scene awaits no input yet, so
// tick() just runs a frame.
bool ScreenDriver::kickScene() {
    if (AttemptDriver::canAim()) return playAttempt();
    if (AttemptDriver::slider()) {
        AttemptDriver d([this](int n) { run_.step(n); });
        const float at = std::uniform_real_distribution<float>(-0.9f, 0.9f)(gen_);
        d.playDuel(at);
        run_.progressed();
        return true;
    }
    return false;
}

bool ScreenDriver::playAttempt() {
    AttemptDriver d([this](int n) { run_.step(n); });
    std::uniform_real_distribution<float> u(0, 1);
    const LevelData* level = AttemptSession::current().league.current.get();
    eng::Vec3 target = GameConfig::doorPos + eng::Vec3((u(gen_) - 0.5f) * 6.0f, 0, 0);
    GameSession* s = AttemptDriver::session();
    // Picks a team-mate by scaling the draw: with three, 0.7 gives 2.1 and so index 2. The modulo
    // covers a float draw that rounds up to 1, where 3 % 3 gives 0. Without team-mates the goal
    // stays the target.
    if (level && level->isPass() && s && !s->teamMates.empty()) {
        // A pass: towards one of the team-mates.
        const size_t i = static_cast<size_t>(u(gen_) * static_cast<float>(s->teamMates.size())) % s->teamMates.size();
        // An empty entry keeps the goal as the target.
        if (Object* m = s->teamMates[i].get()) target = m->transform().position();
    }
    // Gives a pull from 4 to 9. The contact below spans -0.3 to 0.3 in x and -0.4 to 0 in y, and
    // its braces fix the order of the two draws.
    const float pull = 4.0f + u(gen_) * 5.0f;
    const eng::Vec2 contact{(u(gen_) - 0.5f) * 0.6f, -u(gen_) * 0.4f};
    const bool played = d.kick(AttemptDriver::aimAt(target), pull, contact);
    // Only a kick that was really played counts as a chance, whereas progress is reported either
    // way.
    if (played) run_.countChance();
    run_.progressed();
    return true;
}

// Acts only after two seconds without a top canvas; until then false lets the rules answer the
// new-career screens. A failed creation also returns true, as the run has been told and this tick
// is over.
bool ScreenDriver::newCareer() {
    // Give the scene a moment: a new-career screen, where the build has one, opens first.
    if (topCanvas() || eng::Time::unscaledTime() - seenAt_ < 2.0f) return false;
    if (!CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), AutoPlayRun::SLOT, AutoPlay::TEAM,
                                                               AutoPlay::NATION, AutoPlay::PLAYER_NAME))) {
        run_.fail("the new career could not be created");
        return true;
    }
    QuickSimulateMatchUtil::initRandom();
    eng::Log::info("auto-play: no new-career screen in this build; the driver made the career it would");
    run_.progressed();
    eng::Engine::get().scenes().loadScene("LeagueScene");
    run_.step(1);
    return true;
}

// Needs a loaded career, which hub() has checked. The transfer is arranged before
// handleEndOfSeason(), whose result feeds the follow-ups, and the hub is reloaded last so that it
// opens on the finished state.
bool ScreenDriver::nextSeason() {
    const auto& c = CookieForLeague::currentLeagueData();
    std::uniform_real_distribution<float> u(0, 1);
    auto value = [this, &u] { return u(gen_); };
    // A count of 0 or less is treated as 1, which avoids a division by zero and gives index 0. For
    // n = 5, a draw of 13 gives 3.
    auto index = [this](int n) { return static_cast<int>(gen_() % static_cast<uint64_t>(n > 0 ? n : 1)); };
    AutoPlay::log(AutoPlay::arrangeTransfer(*c, leagueOrder_, value, index));
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *c));
    run_.progressed();
    eng::Engine::get().scenes().loadScene("LeagueScene");
    run_.step(1);
    return true;
}
