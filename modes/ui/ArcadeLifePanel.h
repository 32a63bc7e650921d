#pragma once
// The lives of a training run on the kick scene's controls: "x3", and a
// flash when lives come back (a retry bought after the last one was lost).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {
class Text;
}

/** The training lives panel (training only, not in replays). */
class ArcadeLifePanel : public eng::Component {
public:
    /** Shown when the lives rise above those the panel started with. */
    eng::Weak<eng::Object> lifeAddEffect;
    /** Lives when the panel started. */
    int oldLife = 0;
    eng::Weak<eng::ui::Text> txt;

    /** Shows the lives, and the effect when they went up. */
    void onLifeChange();

    void start() override;
    void onDestroy() override;

private:
    int _handler = 0;
};
