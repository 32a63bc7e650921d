/*
 * Runs the cloud browser: two tabs of paged replays, the busy state and the way into the player. A
 * page change sets _tempPage, the page asked for; loadTempPage takes it from the session's cache
 * or asks AWSManager. onGetReplays then stores it and makes it _currentPage, the page shown, or
 * falls back to the old one. The pages live in ReplayCloudSession, outside the view. Page
 * callbacks hold the view weakly and check its flags, tab and ask number before they use it.
 * playReplay downloads, decodes and starts a replay while the browser stays alive with its canvas
 * off.
 */
#include "replay/ui/cloud/ReplayCloudView.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITween.h"

#include "core/DataProviderUtil.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "core/ui/Alert.h"
#include "core/ui/RowEffects.h"
#include "core/ui/SimpleVList.h"
#include "core/ui/UISlideEffect.h"
#include "kickscene/AttemptSession.h"
#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"
#include "replay/cloud/AWSManager.h"
#include "replay/ui/ReplayAllControler.h"
#include "replay/ui/ReplayView.h"

using eng::Object;

namespace {

/** Most characters of a store key written to the log. */
constexpr size_t LOGGED_KEY = 120;

void alert(const char* key) {
    Alert::create(LM::getText(key), {}, {}, false);
}

}  // namespace

ReplayCloudView* ReplayCloudView::create() {
    Object* o = eng::Templates::instantiate("ui/replay/ReplayCloudView");
    return o ? o->getComponent<ReplayCloudView>() : nullptr;
}

void ReplayCloudView::awake() {
    // One browser at a time: a new one removes the older. It is kept across scene loads so that it
    // can come back after a replay.
    if (ReplayCloudView* old = instance.get(); old && old != this) Object::destroy(&old->object());
    instance = this;
    object().dontDestroyOnLoad();
}

void ReplayCloudView::start() {
    // The handler captures this, so onDestroy has to remove it.
    sceneHandler_ =
        eng::Engine::get().scenes().sceneLoaded.add([this](const std::string& s) { onSceneLoaded(s); }, this);
    if (eng::ui::CanvasGroup* g = loadingGroup()) g->alpha = 0;
    showLoading(false);
    const AWSManager* cloud = AWSManager::instance.get();
    if (Object* line = notSetUpLine.get()) line->setActive(!cloud || !cloud->isSetUp());
    // The newest tab is the chosen one at the start, and a tab shows that by not being
    // interactable.
    if (eng::ui::Button* b = newReplayBtn.get()) b->interactable = false;
    if (eng::ui::Button* b = hotReplayBtn.get()) b->interactable = true;
    refreshPageView();
    loadTempPage();
}

void ReplayCloudView::onDestroy() {
    _destroyed = true;
    // The engine may already be gone when the view is destroyed, so it is asked for only while it
    // exists.
    if (sceneHandler_ && eng::Engine::exists()) eng::Engine::get().scenes().sceneLoaded.remove(sceneHandler_);
    sceneHandler_ = 0;
    // Developers see fresh newest pages each time they open the browser.
    if (GameConfig::IS_DEBUG) ReplayCloudSession::reset();
    // A newer browser may have taken the slot in awake, and its entry has to stay.
    if (instance.get() == this) instance.reset();
}

ReplayCloudSession::Pages& ReplayCloudView::dic() const {
    return _tab == 1 ? ReplayCloudSession::dicForHot : ReplayCloudSession::dic;
}

void ReplayCloudView::scrollToTop() {
    Object* l = object().find("Panel/list");
    auto* scroll = l ? l->getComponent<eng::ui::ScrollRect>() : nullptr;
    if (!scroll) return;
    scroll->stopMovement();
    // The content hangs from the viewport's top edge: at 0 its first row is at the top. (Set
    // directly: on the first frame the layout has not measured the viewport yet.)
    if (eng::ui::RectTransform* c = scroll->content()) c->setAnchoredPosition({c->anchoredPosition().x, 0});
}

eng::ui::CanvasGroup* ReplayCloudView::loadingGroup() const {
    Object* o = loading.get();
    return o ? o->getComponent<eng::ui::CanvasGroup>() : nullptr;
}

void ReplayCloudView::showLoading(bool value) {
    // Set even when there is no overlay object: next, prev and playReplay go by this flag, not by
    // what is on screen.
    loadingOn_ = value;
    Object* o = loading.get();
    if (!o) return;
    loadingFade_.kill();
    o->setActive(value);
    if (!value) return;
    if (eng::ui::CanvasGroup* g = loadingGroup()) {
        g->alpha = 0;
        // The overlay is active at once but clear for LOADING_DELAY, so a cached page or a quick
        // answer causes no flicker.
        loadingFade_ = eng::ui::UITween::fade(*g, 1, LOADING_FADE).setDelay(LOADING_DELAY);
    }
}

void ReplayCloudView::loadTempPage() {
    // Each load takes a new number. Example: the hot tab asks as 4, the newest as 5, the hot tab
    // again as 6; the answer to 4 passes the tab test but not the number test.
    const uint64_t ask = ++ask_;
    showLoading(true);
    auto& pages = dic();
    if (auto it = pages.find(_tempPage); it != pages.end()) {
        onGetReplays(it->second);
        return;
    }
    AWSManager* cloud = AWSManager::instance.get();
    if (!cloud || !cloud->isSetUp()) {
        // The browser's own line says sharing isn't set up: nothing was asked, so no failure to report.
        if (!cloud) eng::Log::warn("the cloud browser has no cloud store service");
        showLoading(false);
        // The step is taken back, so that _tempPage does not stay ahead of the page shown.
        _tempPage = _currentPage;
        refreshPageView();
        return;
    }
    eng::Weak<ReplayCloudView> self(this);
    if (_tab == 1) {
        cloud->getGoodReplaysFromXML([self, ask](std::optional<std::vector<ReplayItem>> l) {
            ReplayCloudView* v = self.get();
            if (!v || v->_hiding || v->_destroyed || v->_tab != 1 || v->ask_ != ask) return;
            v->onGetHotReplays(std::move(l));
        });
        return;
    }
    // Copied now, since _tempPage may have moved on by the time the answer comes.
    const int page = _tempPage;
    const uint64_t generation = ReplayCloudSession::generation();
    cloud->getReplays([self, ask, page, generation](std::optional<std::vector<ReplayItem>> l) {
        if (generation != ReplayCloudSession::generation()) {
            // Asked before the pages were reset: they start again from the newest entry.
            if (AWSManager* c = AWSManager::instance.get(); c && ReplayCloudSession::dic.empty())
                c->lastKeyEvaluated = nlohmann::json::object();
            return;
        }
        ReplayCloudView* v = self.get();
        if (v && !v->_hiding && !v->_destroyed && v->_tab == 0 && v->ask_ == ask) {
            v->onGetReplays(std::move(l));
            return;
        }
        // Not shown, but the store's cursor has moved past these entries: keep them under their page.
        if (l) ReplayCloudSession::dic[page] = std::move(*l);
    });
}

// Takes the answer for _tempPage, from the cache or the store. An empty optional is a failure, an
// empty vector a page without entries. Example: page 2 is shown and 3 fails, so _tempPage returns
// to 2 and the list stays as it is.
void ReplayCloudView::onGetReplays(std::optional<std::vector<ReplayItem>> l) {
    if (_destroyed || _hiding) return;
    showLoading(false);
    if (l) {
        dic()[_tempPage] = std::move(*l);
        setCurrentPage(_tempPage);
        return;
    }
    alert("downloadReplayFail");
    _tempPage = _currentPage;
    refreshPageView();
}

// The hot list comes whole in one answer and is cut into pages here: the entry at index PAGE_SIZE
// is the first of page 1. An empty list makes no page 0, so an empty vector is passed on, which
// shows an empty list instead of the failure message.
void ReplayCloudView::onGetHotReplays(std::optional<std::vector<ReplayItem>> l) {
    if (_tab != 1) return;
    if (!l) {
        onGetReplays(std::nullopt);
        return;
    }
    ReplayCloudSession::Pages pages;
    for (size_t i = 0; i < l->size(); ++i) pages[static_cast<int>(i) / PAGE_SIZE].push_back(std::move((*l)[i]));
    ReplayCloudSession::dicForHot = std::move(pages);
    auto it = ReplayCloudSession::dicForHot.find(_currentPage);
    onGetReplays(it != ReplayCloudSession::dicForHot.end() ? it->second : std::vector<ReplayItem>{});
}

void ReplayCloudView::setCurrentPage(int page) {
    _currentPage = page;
    scrollToTop();
    auto& pages = dic();
    auto it = pages.find(page);
    if (SimpleVList* v = list.get())
        v->setDataProvider(
            DataProviderUtil::getDataProvier(it != pages.end() ? it->second : std::vector<ReplayItem>{}));
    SoundManager::playSound(&SoundManager::slide);
    refreshPageView();
}

// Next is open when the following page is cached or, on the newest tab, when the store still holds
// a key to go on from. The hot tab has only its cached pages. Pages count from 0 in the code and
// from 1 on screen.
void ReplayCloudView::refreshPageView() {
    const auto& pages = dic();
    bool more = pages.count(_currentPage + 1) > 0;
    if (_tab == 0)
        if (const AWSManager* cloud = AWSManager::instance.get(); cloud && !cloud->lastKeyEvaluated.empty())
            more = true;
    if (eng::ui::Button* b = nextBtn.get()) b->interactable = more;
    if (eng::ui::Button* b = prevBtn.get()) b->interactable = _currentPage > 0;
    if (eng::ui::Text* t = pageTxt.get()) t->setText(std::to_string(_currentPage + 1));
}

void ReplayCloudView::next() {
    if (_hiding || loadingOn_) return;
    ++_tempPage;
    loadTempPage();
}

void ReplayCloudView::prev() {
    if (_hiding || loadingOn_) return;
    _tempPage = std::max(_tempPage - 1, 0);
    loadTempPage();
}

void ReplayCloudView::onNewReplay() {
    switchTab(0);
}

void ReplayCloudView::onHotReplay() {
    switchTab(1);
}

// There is no loadingOn_ test here: the tab may change during a load, and the new ask number
// retires the older request. The list is emptied first, so the old tab's rows do not stand under
// the new one while it loads.
void ReplayCloudView::switchTab(int tab) {
    if (_hiding) return;
    if (SimpleVList* v = list.get()) v->setDataProvider(DataProviderUtil::getDataProvier(std::vector<ReplayItem>{}));
    if (eng::ui::Button* b = newReplayBtn.get()) b->interactable = tab != 0;
    if (eng::ui::Button* b = hotReplayBtn.get()) b->interactable = tab != 1;
    _currentPage = 0;
    // Set before the load, because dic() picks the cache by _tab.
    _tab = tab;
    _tempPage = 0;
    loadTempPage();
}

void ReplayCloudView::playReplay(const std::string& url) {
    // A page or a file is on its way: the tap waits for nothing.
    if (_hiding || _destroyed || loadingOn_) return;
    showLoading(true);
    AWSManager* cloud = AWSManager::instance.get();
    if (!cloud) {
        onReplayBytes(url, std::nullopt);
        return;
    }
    // The callback keeps its own copy of url, since the row item it refers to may be gone when the
    // download ends.
    eng::Weak<ReplayCloudView> self(this);
    cloud->downloadReplay(url, [self, url](std::optional<std::vector<uint8_t>> bytes) {
        if (ReplayCloudView* v = self.get()) v->onReplayBytes(url, std::move(bytes));
    });
}

void ReplayCloudView::onReplayBytes(const std::string& url, std::optional<std::vector<uint8_t>> bytes) {
    if (_destroyed || _hiding) return;
    showLoading(false);
    if (!bytes) {
        eng::Log::warn("can't get replay " + url.substr(0, LOGGED_KEY));
        alert("downloadReplayFail");
        return;
    }
    // Another player's file: the same checks as a local file before anything of it is used.
    std::string fault;
    std::optional<CompleteReplayData> record = ReplayFormat::decode(*bytes, &fault);
    bytes.reset();
    if (!record) {
        eng::Log::warn("the shared replay " + url.substr(0, LOGGED_KEY) + " is refused: " + fault);
        alert(ReplayAllControler::BROKEN_TEXT.c_str());
        return;
    }
    AttemptSession::launch(AttemptSession::replayLibrary(AttemptSession::current()));
    // simpleData is read here, before the record's data is moved into the player below.
    ReplayAllControler* player = ReplayAllControler::create({record->simpleData()});
    player->cloudReplayName = url;
    player->cloudReplayData = std::make_shared<ReplayData>(std::move(record->data));
    // Only the canvas goes off; onSceneLoaded turns it on again, with a fade, when a scene other
    // than KickScene loads.
    if (auto* canvas = getComponent<eng::ui::Canvas>()) canvas->setEnabled(false);
}

void ReplayCloudView::onSceneLoaded(const std::string& scene) {
    auto* canvas = getComponent<eng::ui::Canvas>();
    if (!canvas) return;
    const bool show = scene != "KickScene";
    canvas->setEnabled(show);
    if (!show) return;
    if (auto* g = getComponent<eng::ui::CanvasGroup>()) {
        g->alpha = 0;
        eng::ui::UITween::fade(*g, 1, SHOW_FADE);
    }
}

// Closes in two steps: _hiding at once stops taps and keeps late answers off the view, then the
// slides play and the object is destroyed after HIDE_SECONDS. The replay view is opened at that
// point even if the browser has already been destroyed some other way.
void ReplayCloudView::onClose() {
    if (_hiding) return;
    SoundManager::playSound(&SoundManager::selectSomething);
    _hiding = true;
    if (auto* canvas = getComponent<eng::ui::Canvas>()) canvas->inputEnabled = false;
    for (UISlideEffect* s : object().getComponentsInChildren<UISlideEffect>()) s->hide(false);
    for (FBSocreRenderEffect* r : object().getComponentsInChildren<FBSocreRenderEffect>()) r->hide();
    scrollToTop();
    showLoading(false);
    if (LeagueSession::hasInstance()) LeagueSession::instance().slidingUI();
    eng::Weak<ReplayCloudView> self(this);
    DelayCall::call(
        [self] {
            if (ReplayCloudView* v = self.get()) Object::destroy(&v->object());
            ReplayView::create(false);
        },
        HIDE_SECONDS);
}
