/*
 * Each enable resets scale and alpha, then grows and fades the ring together and switches the
 * object off, ready to be enabled again.
 */
#include "kickscene/scene/SlotPop.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITween.h"

void SlotPop::onEnable() {
    transform().setLocalScale(eng::Vec3::one());
    auto* img = getComponent<eng::ui::Image>();
    if (img) img->color.a = 1;
    eng::Tweens::scale(transform(), eng::Vec3::one() * END_SCALE, SECONDS).setEase(eng::Ease::OutSine);
    if (img) eng::ui::UITween::fade(*img, 0, SECONDS);
    // Weak, so the timer never touches a destroyed object.
    eng::Weak<eng::Object> self(&object());
    eng::Tweens::delayedCall(this, SECONDS, [self] {
        if (eng::Object* o = self.get()) o->setActive(false);
    });
}
