/*
 * Keeps one UI camera registered for the scene and tests whether the pointer is over the UI.
 * addToScene builds the camera object and adds the component, whose awake takes the slot if it is
 * free.
 */
#include "core/ui/UICamera.h"

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/UISystem.h"

/** Depth of the UI camera: after every scene camera. */
static constexpr float UI_CAMERA_DEPTH = 10.0f;

eng::Camera* UICamera::camera() const {
    return getComponent<eng::Camera>();
}

void UICamera::awake() {
    if (!Instance) Instance = this;
}

void UICamera::onDestroy() {
    // A second UI camera going away must not unregister the first, so the slot is cleared only by
    // its holder or when already empty.
    if (Instance.get() == this || !Instance) Instance.reset();
}

bool UICamera::isHitUI() {
    eng::ui::UISystem* ui = eng::ui::UISystem::get();
    if (!ui) return false;
    // Elements hit on other layers do not count as UI.
    const int uiLayer = eng::Layers::nameToLayer("UI");
    for (eng::Object* o : ui->raycastAll(eng::Input::mousePosition()))
        if (o->layer == uiLayer) return true;
    return false;
}

UICamera* UICamera::addToScene() {
    eng::Object* o = eng::Object::create("UICamera");
    o->layer = eng::Layers::UI;
    o->transform().setPosition({0, 0, -1000});
    auto* cam = o->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->depth = UI_CAMERA_DEPTH;
    cam->clearFlags = eng::ClearFlags::Depth;
    cam->cullingMask = eng::Layers::mask(eng::Layers::UI);
    return o->addComponent<UICamera>();
}
