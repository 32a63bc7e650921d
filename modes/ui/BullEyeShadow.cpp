/*
 * Keeps a separate shadow object on the ground by its target, following its position, slot scale
 * and visibility.
 */
#include "modes/ui/BullEyeShadow.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"

#include "core/GameConfig.h"

void BullEyeShadow::awake() {
    // With dynamic shadows no object is made, so _shadow stays empty.
    if (GameConfig::useDynamicShadow) {
        eng::Object::destroy(this);
        return;
    }
    _shadow = eng::Templates::instantiate(shadowPrefab);
}

void BullEyeShadow::start() {
    place();
}

void BullEyeShadow::lateUpdate() {
    place();
}

void BullEyeShadow::place() {
    eng::Object* s = _shadow.get();
    if (!s) return;
    const eng::Vec3 p = transform().position();
    s->transform().setPosition({p.x, GROUND_Y, p.z + offsetZ});
    const eng::Transform* parent = transform().parent();
    // A slot scale of 1.6 gives a width of 0.8 × 1.6 = 1.28; without a parent the scale counts as
    // 1.
    const float sx = parent ? parent->localScale().x : 1;
    s->transform().setLocalScale({WIDTH_SHARE * sx, 1, 1});
}

void BullEyeShadow::setShadowEnable(bool on) {
    if (eng::Object* s = _shadow.get()) s->setActive(on);
}

void BullEyeShadow::onEnable() {
    setShadowEnable(true);
}

void BullEyeShadow::onDisable() {
    setShadowEnable(false);
}

void BullEyeShadow::onDestroy() {
    // The shadow is an object of its own and must be removed explicitly.
    if (eng::Object* s = _shadow.get()) eng::Object::destroy(s);
}
