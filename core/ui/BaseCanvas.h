#pragma once
// The canvas component every view template carries: it binds the view's
// canvas to the scene's UI camera (again after each scene load) and plays the
// slide sound when the view appears.

#include "engine/core/Component.h"

/** Binds a view's canvas to the UI camera. */
class BaseCanvas : public eng::Component {
public:
    bool playSound = true;

    /** Binds the canvas on this object to the current UI camera, when there is one. */
    void bindToUICamera();
    void start() override;
    void onDestroy() override;

private:
    int sceneLoadHandler_ = 0;
};
