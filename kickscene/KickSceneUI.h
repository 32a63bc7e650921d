#pragma once
// The root of the kick scene's on-screen controls (pause button, page
// progress, lives, the continue step): hidden while a recording is played.

#include "engine/core/Component.h"

/** Marks the controls' root; switches it off in replay mode. */
class KickSceneUI : public eng::Component {
public:
    void awake() override;
};
