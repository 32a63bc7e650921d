#pragma once
// The confetti shower of a won league shot: it waits just above the top edge
// of the effect camera's view and pours down once the goal is in.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Camera;
}

/** The league goal's confetti (its child "particle" is the shower). */
class WinParticle : public eng::Component {
public:
    eng::Weak<eng::Camera> effectCam;
    bool _isGoal = false;

    /** Switches the shower on (also the tutorial-finished screen's). */
    void show();

    void start() override;
    void update() override;
};
