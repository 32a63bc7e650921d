#pragma once
// The experience bar of the top status bar: the level, a bar of the
// experience inside the level, and an animation of a gain that fills the bar
// level by level, flashing and sounding at each level-up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

#include <functional>
#include <string>

namespace eng::ui {
class Image;
class Slider;
class Text;
}  // namespace eng::ui

/** The experience bar. Set it with setValue first; setNewValue then animates to a new total. */
class ExpBar : public eng::Component {
public:
    /** Experience a second that a fill step runs at; a step lasts 0.5..1 s. */
    static constexpr float FILL_RATE = 40;
    static constexpr float MIN_STEP_SECONDS = 0.5f, MAX_STEP_SECONDS = 1.0f;
    /** Game seconds of the pause after a completed level. */
    static constexpr float LEVEL_PAUSE = 0.25f;

    eng::Weak<eng::ui::Image> lvUpEffect;   ///< level-up flash that grows and fades (optional)
    eng::Weak<eng::ui::Image> lvUpEffect2;  ///< level-up flash that shrinks in (optional)
    eng::Weak<eng::ui::Image> expCircle;    ///< ring whose fill follows the bar (optional)
    eng::Weak<eng::ui::Slider> slider;
    std::function<void(int)> onDoneHandler;
    std::function<void(int)> onLevelUpHandler;
    eng::Weak<eng::ui::Text> lvTxt;
    eng::Weak<eng::ui::Text> expTxt;  ///< "experience in the level/step" (optional)
    int leftValue = 0;                ///< experience still to animate
    float currentValue = 0;           ///< experience shown inside the current level
    eng::Tween tween;
    int currentLv = 0;  ///< level shown; 0 before the first setValue
    float oldValue = -100;
    int oldLv = -100;
    std::string slash = "/";

    /** Shows the total startValue at once and animates the gain addedValue. */
    void setValue(int startValue, int addedValue, std::function<void(int)> onLevelUpCallback,
                  std::function<void(int)> onDoneCallback);
    /** Animates from what the bar shows now to the total endValue (callbacks cleared). */
    void setNewValue(int endValue);

    void lateUpdate() override;
    void onDestroy() override;

    /** Builds the bar (level label, bar, experience label, ring and flashes) under parent. */
    static ExpBar* build(eng::Object* parent, const std::string& name, float width = 240);

private:
    float maximum() const;
    void fillStep();
    void stepEnd();
    void levelUp();
    void finish();
};
