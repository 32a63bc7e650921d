#pragma once
// The replay library ("ui/replay/ReplayView"): the current career's replay
// files of its save slot, one row per file with its date and its two teams;
// play one or all of them in a loop, delete one, buy more replay slots, or go
// to the cloud browser. It survives scene loads: it stays (hidden) while the
// kick scene plays its replays and shows again when the career scene loads.
// Without a current career (opened from the start page) the list is empty with
// its hint, there is no slot shop, and closing goes back to the start page.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>
#include <string>

class SimpleVList;

/** The replay library. */
class ReplayView : public eng::Component {
public:
    static inline eng::Weak<ReplayView> instance;
    /** Seconds of a hint or canvas fade. */
    static constexpr float FADE_SECONDS = 0.5f;
    /** Seconds of hiding per row, and the bounds of the whole hide. */
    static constexpr float HIDE_PER_ROW = 0.08f, MIN_HIDE = 0.6f, MAX_HIDE = 1.0f;

    /** Open the slot shop on top when the library starts. */
    bool autoShowAddView = false;
    /** Replay files of the slot shown in the title (all versions). */
    int num = 0;

    static ReplayView* create(bool autoShowAddView);

    /** Plays every playable replay of the slot in a loop (the argument is not used). */
    void playAll(bool recording = false);
    /** Plays the one replay of that file name in a loop (the argument is not used). */
    void playSingle(const std::string& name, bool recording = false);
    /** A row was deleted: the count goes down (never below 0) and the title follows. */
    void onDeleteReplay();
    /** Opens the slot shop (with a career). */
    void addMoreSlots();
    void onCloud();
    void onClose();
    /** Reads the slot's list again and shows it. */
    void refreshList();
    /** The title's count and the empty-library hint. */
    void refreshTitle();
    /** Seconds the library takes to hide (by its rows). */
    float hideDuration() const;
    bool hiding() const { return hiding_; }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void hide();
    /** Hides, and after the hide duration removes the library and runs next. */
    void leave(std::function<void()> next);
    void onSceneLoaded(const std::string& scene);
    SimpleVList* list() const;
    int sceneHandler_ = 0;
    int slotHandler_ = 0;
    bool hiding_ = false;
};
