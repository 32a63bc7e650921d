/*
 * Keeps a label over a world point for a fixed time: start schedules the destruction, and
 * lateUpdate moves and fades the label until then.
 */
#include "modes/ui/WorldLabel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void WorldLabel::start() {
    eng::Object::destroy(&object(), LIFETIME);
}

void WorldLabel::lateUpdate() {
    _age += eng::Time::deltaTime();
    eng::Camera* cam = eng::Camera::main();
    auto* canvas = getComponent<eng::ui::Canvas>();
    eng::Object* label = object().find("Text");
    if (!cam || !canvas || !label) return;
    const eng::Vec3 s = cam->worldToScreenPoint(worldPos);
    const float k = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const float t = _age / LIFETIME;
    // Screen pixels become canvas units: 400 pixels from the canvas edge at scale 2 give 200.
    // Halfway through its life the label is 40 units up with alpha 0.75.
    if (auto* rt = eng::ui::RectTransform::of(label))
        rt->setAnchoredPosition({(s.x - canvas->pixelRect().x) / k, (s.y - canvas->pixelRect().y) / k + RISE * t});
    if (auto* txt = label->getComponent<eng::ui::Text>()) txt->color.a = 1 - t * t;
}
