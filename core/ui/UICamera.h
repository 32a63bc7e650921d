#pragma once
// The UI camera of the current scene: the camera every view's canvas binds
// to, and the question the kick-scene inputs ask before taking a press: is
// the pointer over the UI?

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Camera;
}

/** Marks the scene's UI camera (on the object of its eng::Camera). */
class UICamera : public eng::Component {
public:
    /** The UI camera of the current scene (the first one made), or empty. */
    static inline eng::Weak<UICamera> Instance;
    static bool hasInstnace() { return Instance.get() != nullptr; }
    /** Whether the pointer is over an element on the "UI" layer; false with no UI system. */
    static bool isHitUI();
    /** The camera on this object. */
    eng::Camera* camera() const;

    /** Makes the scene's UI camera object: orthographic, drawing after the scene cameras, clearing depth only. */
    static UICamera* addToScene();

    void awake() override;
    void onDestroy() override;
};
