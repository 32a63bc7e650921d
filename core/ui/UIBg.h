#pragma once
// The UI background: a camera and a full-screen picture behind every view,
// shown in every scene but the kick scene.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class Camera;
class Object;
}  // namespace eng

/** The persistent background behind the menus. */
class UIBg : public eng::Component {
public:
    static inline eng::Weak<UIBg> instance;
    eng::Weak<eng::Camera> cam;  ///< the background camera
    eng::Weak<eng::Object> bg;   ///< the background picture's object

    void show();
    void hide();
    /** Makes the background camera and picture (the persistent-singleton rule keeps the first). */
    static UIBg* addToScene();

    void start() override;
};
