#pragma once
// The cloud replay browser ("ui/replay/ReplayCloudView"), opened from the
// local replay library. Tab 0 pages through the newest shared replays of the
// table, ten a page, following the store's cursor; tab 1 shows the hot list
// in pages of ten. A tap on a row downloads that replay, reads it through the
// checked replay reader and plays it in the kick scene through the play list;
// the browser stays (hidden) across the kick scene and comes back on the same
// page. Pages are cached for the run (ReplayCloudSession).
//
// Answers of the store can come after the player switched tabs, turned the
// page or closed the browser: only the answer to the latest ask is shown, a
// hiding or gone browser shows nothing, and a newest page that is not shown
// is still cached under the page it was asked for, because the store's cursor
// has moved past it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include "replay/cloud/ReplayCloudSession.h"
#include "replay/cloud/ReplayItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SimpleVList;
namespace eng::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace eng::ui

/** The cloud replay browser. */
class ReplayCloudView : public eng::Component {
public:
    static inline eng::Weak<ReplayCloudView> instance;
    /** Game seconds between the close tap and the library opening. */
    static constexpr float HIDE_SECONDS = 0.88f;
    /** The busy overlay fades in over LOADING_FADE seconds after LOADING_DELAY seconds. */
    static constexpr float LOADING_DELAY = 0.1f, LOADING_FADE = 0.7f;
    /** Seconds of the fade-in when the browser comes back after a scene load. */
    static constexpr float SHOW_FADE = 0.5f;
    /** Entries of one hot page. */
    static constexpr int PAGE_SIZE = 10;

    // Set by the template.
    eng::Weak<SimpleVList> list;
    eng::Weak<eng::Object> loading;  ///< the busy overlay (with its fade group)
    eng::Weak<eng::ui::Button> newReplayBtn, hotReplayBtn, nextBtn, prevBtn;
    eng::Weak<eng::ui::Text> pageTxt;
    eng::Weak<eng::Object> notSetUpLine;  ///< says the store is not set up

    int _tab = 0;          ///< 0 newest, 1 hot
    int _currentPage = 0;  ///< the page on screen, from 0
    int _tempPage = 0;     ///< the page being loaded
    bool _hiding = false;
    bool _destroyed = false;

    static ReplayCloudView* create();

    /** The current tab's cached pages. */
    ReplayCloudSession::Pages& dic() const;
    int currentPage() const { return _currentPage; }
    /** Shows a cached page of the current tab: the list from the top, the slide sound, the controls. */
    void setCurrentPage(int page);

    // Controls.
    void onNewReplay();
    void onHotReplay();
    void next();
    void prev();
    void onClose();
    /** A row's tap: downloads and plays the replay under url (ignored while the overlay is up). */
    void playReplay(const std::string& url);

    void showLoading(bool value);
    bool loadingShown() const { return loadingOn_; }
    /** Loads page _tempPage of the current tab: from the cache, else from the store. */
    void loadTempPage();
    /** The page handler: shows and caches the answer for _tempPage, or tells of the failure. */
    void onGetReplays(std::optional<std::vector<ReplayItem>> list);
    /** The hot list's handler: cuts the list into pages and shows page _currentPage. */
    void onGetHotReplays(std::optional<std::vector<ReplayItem>> list);
    /** Next, prev and the page number. */
    void refreshPageView();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void switchTab(int tab);
    void onSceneLoaded(const std::string& scene);
    void onReplayBytes(const std::string& url, std::optional<std::vector<uint8_t>> bytes);
    eng::ui::CanvasGroup* loadingGroup() const;
    void scrollToTop();
    int sceneHandler_ = 0;
    /** Counts the page asks; an answer is shown only while its ask is the latest. */
    uint64_t ask_ = 0;
    bool loadingOn_ = false;
    eng::Tween loadingFade_;
};
