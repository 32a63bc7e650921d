#pragma once
// Hides its object (a sign-in button, a hint) once the games service is
// signed in: at once when it already is, else at the first sign-in.

#include "engine/core/Component.h"

/** Hides its object when signed in. */
class HideWhenGPlayReady : public eng::Component {
public:
    bool destroyed = false;
    void start() override;
    void onDestroy() override;

private:
    int handler_ = 0;
};
