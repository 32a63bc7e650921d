/*
 * Plays a short effect that pops in, holds, then rises and fades away. start() launches the tweens
 * and sets the object's end, while update() drives the spin and the exit from the effect's own
 * age.
 */
#include "modes/ui/RateEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

void RateEffect::start() {
    eng::Object* panel = object().find("Panel");
    if (!panel) return;
    if (eng::Object* word = panel->find("Text")) {
        word->transform().setLocalScale(Vec3::one() * START_SCALE);
        eng::Tweens::scale(word->transform(), Vec3::one(), IN_SECONDS).setEase(eng::Ease::OutBack);
    }
    if (eng::Object* rays = panel->find("rays")) {
        rays->transform().setLocalScale(Vec3::one() * 0.3f);
        eng::Tweens::scale(rays->transform(), Vec3::one() * 1.4f, IN_SECONDS + HOLD_SECONDS)
            .setEase(eng::Ease::OutCubic);
    }
    if (eng::Object* sparks = panel->find("sparks")) {
        const auto& kids = sparks->transform().children();
        for (size_t i = 0; i < kids.size(); ++i) {
            // Spreads the sparks evenly round a circle: with 8 of them, number 2 gets 2/8 of a
            // turn and flies straight up.
            const float a = static_cast<float>(i) / static_cast<float>(kids.size()) * 2 * eng::Mathf::PI;
            eng::Transform* t = kids[i];
            eng::Tweens::moveLocal(*t, Vec3(std::cos(a), std::sin(a), 0) * SPARK_FLIGHT,
                                   IN_SECONDS + HOLD_SECONDS * 0.5f)
                .setEase(eng::Ease::OutQuad);
            if (auto* img = t->object().getComponent<eng::ui::Image>())
                eng::ui::UITween::fade(*img, 0, IN_SECONDS + HOLD_SECONDS * 0.5f).setEase(eng::Ease::InQuad);
        }
    }
    // Set to the moment when the exit in update() reaches 1, so changing one phase length moves
    // both together.
    eng::Object::destroy(&object(), IN_SECONDS + HOLD_SECONDS + OUT_SECONDS);
}

void RateEffect::update() {
    _age += eng::Time::deltaTime();
    eng::Object* panel = object().find("Panel");
    if (!panel) return;
    if (eng::Object* rays = panel->find("rays")) rays->transform().setLocalRotation(eng::Quat::euler(0, 0, -40 * _age));
    // Progress of the exit: zero or less until the hold is over, then up to 1. Halfway, at 0.5,
    // the panel is half transparent and has risen by RISE / 2.
    const float out = (_age - IN_SECONDS - HOLD_SECONDS) / OUT_SECONDS;
    if (out <= 0) return;
    if (auto* g = panel->getComponent<eng::ui::CanvasGroup>()) g->alpha = std::max(0.0f, 1 - out);
    // The rise counts from a height of 120, so a panel placed elsewhere would jump when the exit
    // begins.
    if (auto* rt = eng::ui::RectTransform::of(panel)) rt->setAnchoredPosition({0, 120 + RISE * std::min(out, 1.0f)});
}
