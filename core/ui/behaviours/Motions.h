#pragma once
// Decorative and helper motions that template objects carry: a button that
// flips, a drifting background texture, a list that scrolls to its end, a
// spinning loading ball, a slowly turning picture and a difficulty bar.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace eng {
class Material;
class MeshRenderer;
namespace ui {
class Button;
class Image;
class ScrollRect;
struct Sprite;
}  // namespace ui
}  // namespace eng

/** A button that turns half round about z when clicked (and takes no click while it turns). */
class RotateBtn : public eng::Component {
public:
    static constexpr float TURN_SECONDS = 0.35f;       ///< game seconds of the half turn
    static constexpr float REENABLE_SECONDS = 0.351f;  ///< game seconds after the click the button works again
    void onClick();
    void start() override;
    void onDestroy() override;

private:
    eng::Weak<eng::ui::Button> button_;
    int handler_ = 0;
};

/** Drifts its mesh's main texture diagonally for ever (a tutorial backdrop). */
class ScrollBg : public eng::Component {
public:
    /** Texture units the offset moves per game second, right and down. */
    static constexpr float SPEED = 0.0165f;
    /** Draw order of the tutorial layer the renderer is put on. */
    static constexpr int TUTO_SORTING_ORDER = 1000;
    eng::Weak<eng::MeshRenderer> render;
    std::shared_ptr<eng::Material> mat;
    eng::Vec2 vec{0, 0};
    std::string t = "main";  ///< the texture moved: the main texture
    void start() override;
    void update() override;
};

/** Scrolls a list to its bottom on demand (the live commentary after each new line). */
class ScrollListToBottom : public eng::Component {
public:
    static constexpr float DELAY = 0.1f;     ///< game seconds before the scroll starts
    static constexpr float DURATION = 0.3f;  ///< game seconds of the scroll (smooth-step)
    eng::Weak<eng::ui::ScrollRect> scrollRect;
    eng::RoutineHandle _scrollCor;
    /** Stops a running scroll and starts a new one to the bottom. */
    void scroll();
    void start() override;

private:
    eng::Routine toBottom();
};

/** A loading ball that spins and pulses between 0.3 and 1 opacity. */
class LoadingBallRotate : public eng::Component {
public:
    eng::Weak<eng::ui::Image> img;
    float spd = 10;                             ///< degrees per frame
    float s = 0;                                ///< phase of the pulse
    static constexpr float PHASE_STEP = 0.05f;  ///< phase added per frame
    void start() override;
    void update() override;
};

/** A picture that turns slowly about z and fades in each time it is enabled. */
class UIRotateZ : public eng::Component {
public:
    float spd = -0.05f;                        ///< degrees per frame
    static constexpr float FADE_DELAY = 0.1f;  ///< game seconds before the fade-in
    static constexpr float FADE_IN = 1.0f;     ///< game seconds of the fade-in
    /** Makes the picture transparent at once and fades it in again. */
    void resetAlpha();
    void onEnable() override;
    void update() override;
};

/** A bar of children showing a value: child i (from 1) shows good when the value is at least i, else bad. */
class DifficultyBar : public eng::Component {
public:
    std::shared_ptr<eng::ui::Sprite> good, bad;
    void setDifficulty(int v);
};
