#pragma once
// The training run's goal count on the kick scene's controls; it punches up
// in size each time the count changes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Tween.h"

namespace eng::ui {
class Text;
}

/** The goal counter (training only). */
class ArcadeTxt : public eng::Component {
public:
    /** The punch: its length, s, and how much larger the count grows at its peak. */
    static constexpr float PUNCH_SECONDS = 0.35f, PUNCH_SCALE = 0.4f;

    eng::Weak<eng::ui::Text> txt;
    /** The count last shown. */
    int _lastGoalNum = 0;

    /** The "txtZoom" punch of the count. */
    void playZoom();

    void start() override;
    void update() override;

private:
    eng::Tween _zoom;
};
