/*
 * Lists the career's saved replays, starts their playback and stays alive across scene loads while
 * they run. Playing launches a replay session and hands the chosen records to ReplayAllControler;
 * the scene-loaded handler then hides the canvas in the kick scene and shows it in any other.
 * create sets autoShowAddView after instantiating, so the flag is read in start, not in awake.
 * Closing and going to the cloud share one exit, which animates, waits, destroys the view and
 * opens the next screen, while hiding_ blocks further play and exit requests.
 */
#include "replay/ui/ReplayView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/GameHint.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "core/ui/start/StartPageView.h"
#include "kickscene/AttemptSession.h"
#include "replay/CookieForReplay.h"
#include "replay/ReplayExits.h"
#include "replay/ui/AddReplaySlotsView.h"
#include "replay/ui/ReplayAllControler.h"
#include "replay/ui/cloud/ReplayCloudView.h"

#include <algorithm>

using eng::Object;

namespace {

// Restarts from fully transparent on every call; an object without a CanvasGroup is left as it is.
void fadeIn(Object* o, float seconds) {
    if (!o) return;
    if (auto* g = o->getComponent<eng::ui::CanvasGroup>()) {
        g->alpha = 0;
        eng::ui::UITween::fade(*g, 1, seconds);
    }
}

}  // namespace

ReplayView* ReplayView::create(bool autoShowAddView) {
    Object* o = eng::Templates::instantiate("ui/replay/ReplayView");
    ReplayView* v = o ? o->getComponent<ReplayView>() : nullptr;
    if (v) v->autoShowAddView = autoShowAddView;
    return v;
}

void ReplayView::awake() {
    // The library survives scene loads, so an earlier one may still be around when another is
    // opened; the newest one stays.
    if (ReplayView* old = instance.get(); old && old != this) Object::destroy(&old->object());
    instance = this;
    object().dontDestroyOnLoad();
}

SimpleVList* ReplayView::list() const {
    Object* l = object().find("Panel/list/Viewport/Content");
    return l ? l->getComponent<SimpleVList>() : nullptr;
}

void ReplayView::start() {
    refreshList();
    if (autoShowAddView && CookieForLeague::currentLeagueData()) addMoreSlots();
    sceneHandler_ =
        eng::Engine::get().scenes().sceneLoaded.add([this](const std::string& s) { onSceneLoaded(s); }, this);
    if (LeagueSession::hasInstance())
        slotHandler_ = LeagueSession::instance().onReplaySlotChange.add([this] { refreshTitle(); }, this);
}

void ReplayView::onDestroy() {
    // The engine and the league session may be gone before this view at shutdown, so both are
    // checked before being asked to drop a handler. A handle of 0 means none was added.
    if (eng::Engine::exists() && sceneHandler_) eng::Engine::get().scenes().sceneLoaded.remove(sceneHandler_);
    if (slotHandler_ && LeagueSession::hasInstance()) LeagueSession::instance().onReplaySlotChange.remove(slotHandler_);
    sceneHandler_ = slotHandler_ = 0;
    // Whatever mode playback left behind, the session is back in league mode once the library
    // goes.
    AttemptSession::current().mode = GameMode::LEAGUE;
    // A library being replaced may be destroyed after its successor has registered; the check
    // keeps it from clearing the successor's handle.
    if (instance.get() == this) instance.reset();
}

namespace {

/** The replays of the career in memory; none without a career. */
std::vector<ReplaySimpleData> careerReplays() {
    const auto& record = CookieForLeague::currentLeagueData();
    return record ? CookieForReplay::replayListOf(*record) : std::vector<ReplaySimpleData>{};
}

}  // namespace

void ReplayView::refreshList() {
    std::vector<ReplaySimpleData> replays = careerReplays();
    // Counts every file, including those that cannot be played, since the title compares files
    // with slots.
    num = static_cast<int>(replays.size());
    if (SimpleVList* l = list()) l->setDataProvider(DataProviderUtil::getDataProvier(replays));
    refreshTitle();
}

void ReplayView::refreshTitle() {
    const auto& record = CookieForLeague::currentLeagueData();
    std::string title = LM::getText("replays");
    // The limit is read from the career each time, so a slot change updates the second number
    // without rebuilding the list.
    if (record) title += "(" + std::to_string(num) + "/" + std::to_string(record->maxReplays) + ")";
    if (Object* t = object().find("Panel/top"))
        if (auto* txt = t->getComponent<eng::ui::Text>()) txt->setText(title);
    // The hint depends on playable replays, not on num: with three files, none of them available,
    // and ten slots, the title ends in (3/10) and the hint still shows.
    std::vector<ReplaySimpleData> replays = careerReplays();
    const bool none =
        std::none_of(replays.begin(), replays.end(), [](const ReplaySimpleData& r) { return r.avialiable(); });
    if (Object* hint = object().find("Panel/hint")) {
        hint->setActive(none);
        if (none) fadeIn(hint, FADE_SECONDS);
    }
}

void ReplayView::onSceneLoaded(const std::string& scene) {
    auto* canvas = getComponent<eng::ui::Canvas>();
    if (!canvas) return;
    const bool show = scene != "KickScene";
    // Only the canvas is switched off; the object stays active and subscribed, ready to show
    // itself after the next load.
    canvas->setEnabled(show);
    if (show) fadeIn(&object(), FADE_SECONDS);
}

void ReplayView::playAll(bool recording) {
    (void)recording;
    if (hiding_) return;
    if (num <= 0) {
        GameHint::create(LM::getText("noReplayHint"), eng::ui::Palette::danger);
        return;
    }
    std::vector<ReplaySimpleData> playable;
    // careerReplays returns a fresh vector that lives for the whole loop, so its entries can be
    // moved out without touching the stored list.
    for (ReplaySimpleData& r : careerReplays())
        if (r.avialiable()) playable.push_back(std::move(r));
    AttemptSession::launch(AttemptSession::replayLibrary(AttemptSession::current()));
    ReplayAllControler::create(std::move(playable));
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void ReplayView::playSingle(const std::string& name, bool recording) {
    (void)recording;
    if (hiding_) return;
    std::vector<ReplaySimpleData> one;
    for (ReplaySimpleData& r : careerReplays())
        if (r.name == name) one.push_back(std::move(r));
    AttemptSession::launch(AttemptSession::replayLibrary(AttemptSession::current()));
    ReplayAllControler::create(std::move(one));
}

void ReplayView::onDeleteReplay() {
    // Only the count and the title change here; the list is not given new data, as refreshList
    // would do.
    num = std::max(num - 1, 0);
    refreshTitle();
}

void ReplayView::addMoreSlots() {
    if (!CookieForLeague::currentLeagueData()) {
        eng::Log::info("replay slots: no career is loaded, so there is no slot to buy for");
        return;
    }
    AddReplaySlotsView::create();
}

float ReplayView::hideDuration() const {
    const size_t rows = object().getComponentsInChildren<FBSocreRenderEffect>().size();
    // Five rows come to 0.4 s and are raised to 0.6, ten take 0.8 s, and twenty come to 1.6 s and
    // are cut to 1.0.
    return std::clamp(static_cast<float>(rows) * HIDE_PER_ROW, MIN_HIDE, MAX_HIDE);
}

void ReplayView::hide() {
    // Set first and not cleared again: from here on the view only waits to be destroyed, and play
    // and exit requests return early.
    hiding_ = true;
    if (Object* hint = object().find("Panel/hint"))
        if (auto* g = hint->getComponent<eng::ui::CanvasGroup>()) eng::ui::UITween::fade(*g, 0, FADE_SECONDS);
    if (auto* canvas = getComponent<eng::ui::Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    for (FBSocreRenderEffect* r : object().getComponentsInChildren<FBSocreRenderEffect>()) r->hide();
    if (Object* l = object().find("Panel/list"))
        if (auto* scroll = l->getComponent<eng::ui::ScrollRect>()) scroll->setVerticalNormalizedPosition(1);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
}

void ReplayView::leave(std::function<void()> next) {
    // Measured before hide() acts on the rows that it counts.
    const float d = hideDuration();
    hide();
    eng::Weak<ReplayView> self(this);
    // next runs even if the view has been removed during the wait, so the player is not left
    // without a following screen.
    DelayCall::call(
        [self, next = std::move(next)] {
            if (ReplayView* v = self.get()) Object::destroy(&v->object());
            next();
        },
        d);
}

void ReplayView::onClose() {
    if (hiding_) return;
    SoundManager::playSound(&SoundManager::btnClickSound);
    leave([] {
        // The way to the career hub is a hook that may be unset, so it is tested along with the
        // career before it is called.
        if (CookieForLeague::currentLeagueData() && ReplayExits::openCareerHub) {
            ReplayExits::openCareerHub();
            return;
        }
        // The start page (or, in the career scene, the start scene: the hub needs a career).
        if (eng::Engine::get().scenes().activeSceneName() == "StartScene")
            StartPageView::create();
        else
            eng::Engine::get().scenes().loadScene("StartScene");
    });
}

void ReplayView::onCloud() {
    // Keeps a second tap from queueing another exit, which would open the cloud browser twice.
    if (hiding_) return;
    SoundManager::playSound(&SoundManager::selectSomething);
    leave([] { ReplayCloudView::create(); });
}
