#pragma once
// The replay screen of the kick scene in replay state: a timeline that shows
// the position and can be dragged to scrub (with the scan-line effect on the
// active camera), a play / pause button, camera switching by tapping the
// pitch, and buttons to save the record as a replay file (instant replay and
// highlights), to upload it (local replays), to like it (cloud replays), to
// take a screenshot and to close. The camera last shown is kept for the next
// replay of the run.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Events.h"

#include <memory>
#include <vector>

class AReplayCam;
class ReplayManager;
namespace eng::ui {
class Button;
class Slider;
struct Sprite;
}  // namespace eng::ui

/** The replay screen (on the screen's canvas object). */
class ReplayUI : public eng::Component {
public:
    /** A tap on the pitch this soon after the screen starts does not switch the camera, s. */
    static constexpr float SWITCH_GUARD = 0.25f;
    /** The scan line goes off this long after the last drag step, s. */
    static constexpr float SCAN_LINE_HOLD = 0.15f;
    /** Delay between the close tap and leaving, s. */
    static constexpr float CLOSE_DELAY = 0.03f;
    /** Player level above which a local replay may be uploaded. */
    static constexpr int UPLOAD_MIN_LEVEL = 4;

    /** Index in camList of the active camera; kept for the rest of the run. */
    static inline int _currentCamIndex = 0;

    std::vector<eng::Weak<AReplayCam>> camList;
    eng::Weak<ReplayManager> manager;
    eng::Weak<eng::ui::Slider> controlSlider, showSlider;
    eng::Weak<eng::ui::Button> playBtn, uploadBtn, saveBtn, likeBtn;
    std::shared_ptr<eng::ui::Sprite> playSprite, pauseSprite;
    /** Engine game time the screen started (it outlives scene loads). */
    double startTime = 0;
    /** The pause chosen with the button, restored after scrubbing. */
    bool _orgPaused = false;
    /** A screenshot is being taken. */
    eng::RoutineHandle shotScreenCor;

    // The controls' handlers.
    void onDrag();
    void onEndDrag();
    void onClickPause();
    void onSwitchCam();
    void onClose();
    void onSave();
    void onScreenShot();
    void onUpload();
    void likeReplay();

    /** Switches every camera off and the one at _currentCamIndex on. */
    void switchCam();
    /** The active camera, or null. */
    AReplayCam* activeCam() const;

    void start() override;
    void update() override;

private:
    void pause(bool paused);
    void setScanLine(bool on);
    eng::Routine shoot();
    bool closing_ = false;
    eng::RoutineHandle scanOff_;
};

/** Passes the control timeline's drags to the replay screen (on the timeline's object). */
class ReplayTimelineDrag : public eng::Component, public eng::ui::DragHandler {
public:
    eng::Weak<ReplayUI> ui;
    void onDrag(eng::ui::PointerEventData& e) override;
    void onEndDrag(eng::ui::PointerEventData& e) override;
};
