#pragma once
// A panel that fills a 100-unit bar with a gain and counts a skill point for
// every full bar, with a rising "level up" label, a burst and a sound. A view
// that carries it and never sets it shows an empty bar with its label hidden.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string>

namespace eng::ui {
class CanvasGroup;
class Slider;
}  // namespace eng::ui

/** The skill-point panel: children "slider", "levelUp" (canvas group, child "Text"), "resTxt" and a
 *  particle effect. */
class ExpPanel : public eng::Component {
public:
    /** Game seconds of the pause after a full bar, and from the end to the callback. */
    static constexpr float FULL_PAUSE = 1.25f, DONE_DELAY = 0.5f;

    eng::Vec3 orgPos;
    eng::Weak<eng::ui::CanvasGroup> levelUpCanvasGroup;
    eng::Weak<eng::ui::Slider> slider;
    std::function<void()> onDone;
    int maxValue = 100;
    int leftValue = 0;
    float currentValue = 0;
    int skillPoint = 0;  ///< full bars so far

    /** Fills the bar from startValue by addedValue and calls callBack when done. */
    void setValue(int startValue, int addedValue, std::function<void()> callBack);

    void awake() override;
    void update() override;
    void onDestroy() override;

    /** Builds the panel under parent. */
    static ExpPanel* build(eng::Object* parent, const std::string& name, float width = 420);

private:
    void fillStep();
    void stepEnd();
    void showLevelUp();
    void finish();
};
