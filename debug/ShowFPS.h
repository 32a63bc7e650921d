#pragma once
// The developer's frame-rate and memory overlay.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/platform/Input.h"

#include <string>

namespace eng::ui {
class Text;
}

/**
 * Frame rate and resident memory in the top-left corner, over every screen. It lives for the whole
 * run (installed by the persistent services of a development run) and starts hidden; in a
 * development run (--debug) TOGGLE_KEY shows and hides it. The rate is the frames counted over each
 * interval of f_UpdateInterval seconds of real time.
 */
class ShowFPS : public eng::Component {
public:
    static inline eng::Weak<ShowFPS> instance;
    /** The key that shows and hides the overlay in a development run. */
    static constexpr eng::Key TOGGLE_KEY = eng::Key::F3;
    /** Canvas order: above every screen and pop-up. */
    static constexpr int SORTING_ORDER = 1000;

    float f_UpdateInterval = 0.5f;  ///< seconds of real time over which frames are counted
    float f_LastInterval = 0;       ///< real time at which the running interval began
    int i_Frames = 0;               ///< frames counted in the running interval
    float f_Fps = 0;                ///< the rate of the last full interval, frames per second
    eng::Weak<eng::ui::Text> fpsTxt;
    eng::Weak<eng::ui::Text> memTxt;

    /** The overlay (made once; a later call returns the one that exists). */
    static ShowFPS* addToScene();
    /** Counts one frame at real time now; closes the interval once it is over. */
    void tick(float now);
    bool shown() const { return shown_; }
    void setShown(bool on);
    /** The rate as shown: whole frames per second. */
    std::string fpsText() const;
    /** Resident memory in MB with one decimal. */
    static std::string memoryText(double bytes);

    void awake() override;
    void start() override;
    void update() override;

private:
    void refresh();
    bool shown_ = false;
};
