#pragma once
// A small menu with two ways into the kick scene: the challenge levels (the
// mission picker) and a training run. It is the row of modes under the start
// page's main buttons (shown once the tutorial is done), and the page plays
// its outro before either opens.

#include "engine/core/Component.h"

/** The two-button menu component. */
class StartView : public eng::Component {
public:
    /** Opens the mission picker. */
    void goChallenge();
    /** Starts a training run. */
    void goAcademy();
    void start() override;
};
