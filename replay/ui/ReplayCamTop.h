#pragma once
// The replay camera straight above the pitch. It keeps its rotation; only its
// size and place follow the ball.

#include "replay/ui/AReplayCam.h"

/** The camera above the pitch. */
class ReplayCamTop : public AReplayCam {
public:
    ReplayCamTop();

protected:
    void applyTilt(float t) override { (void)t; }
};
