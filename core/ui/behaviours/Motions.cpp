/*
 * Small self-contained motions for UI and scene objects: a turning button, a drifting texture, an
 * eased scroll to the bottom, spinning images and a bar of difficulty marks. Some advance a little
 * in each update, others hand the work to tweens or a routine. Handles are checked again after a
 * wait, because the target may have gone by then.
 */
#include "core/ui/behaviours/Motions.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITween.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;

// ---- RotateBtn

void RotateBtn::start() {
    Button* b = getComponent<Button>();
    if (!b) return;
    button_ = b;
    Weak<RotateBtn> self(this);
    handler_ = b->onClick.add(
        [self] {
            if (RotateBtn* r = self.get()) r->onClick();
        },
        LifeRef(this));
}

void RotateBtn::onClick() {
    Button* b = button_.get();
    // Blocks clicks until the delayed call below. The target is taken from the current rotation,
    // so a click in mid-turn, at 90 degrees, would end at 270 instead of a half turn from rest.
    if (b) b->interactable = false;
    Tweens::rotateLocal(transform(), transform().localRotation() * Quat::euler(0, 0, 180), TURN_SECONDS);
    Weak<Button> wb(b);
    Tweens::delayedCall(LifeRef(this), REENABLE_SECONDS, [wb] {
        if (Button* x = wb.get()) x->interactable = true;
    });
}

void RotateBtn::onDestroy() {
    // The button can outlive this component, so the handler is taken off it.
    if (Button* b = button_.get()) b->onClick.remove(handler_);
}

// ---- ScrollBg

void ScrollBg::start() {
    MeshRenderer* r = getComponent<MeshRenderer>();
    if (!r) return;
    render = r;
    // Its own copy, so other users of the material stand still.
    if (r->material) r->material = std::make_shared<Material>(*r->material);
    mat = r->material;
    r->sortingOrder = TUTO_SORTING_ORDER;
}

void ScrollBg::update() {
    if (!mat) return;
    const float d = Time::deltaTime() * SPEED;
    // One offset grows as the other falls by the same amount, so the texture drifts diagonally at
    // a speed independent of the frame rate.
    vec = {vec.x + d, vec.y - d};
    mat->textureOffset = vec;
}

// ---- ScrollListToBottom

void ScrollListToBottom::start() {
    if (!scrollRect) scrollRect = getComponentInChildren<ScrollRect>();
}

void ScrollListToBottom::scroll() {
    // A new request replaces the one in progress, so several lines arriving together leave a
    // single routine moving the list.
    if (_scrollCor) stopRoutine(_scrollCor);
    _scrollCor = startRoutine(toBottom());
}

Routine ScrollListToBottom::toBottom() {
    co_await WaitSeconds{DELAY};
    ScrollRect* sr = scrollRect.get();
    if (!sr) co_return;
    // A list that still fits stays at its top: its bottom position would drop the rows to the foot of the
    // view, from where the list springs back up (the whole commentary jumping at each new line).
    const RectTransform* content = sr->content();
    const RectTransform* view = sr->viewport();
    if (content && view && content->rect().height <= view->rect().height) co_return;
    const float from = sr->verticalNormalizedPosition();
    const double t0 = Time::timeD();
    for (;;) {
        co_await NextFrame{};
        // Fetched again after each frame's wait, since the list may have been destroyed meanwhile.
        if (!(sr = scrollRect.get())) co_return;
        float k = static_cast<float>((Time::timeD() - t0) / DURATION);
        if (k >= 1) break;
        // Position 0 is the bottom. Starting from 0.8, half the duration gives an eased 0.5 and a
        // position of 0.4.
        sr->setVerticalNormalizedPosition(from + (0 - from) * evaluateEase(Ease::SmoothStep, k));
    }
    // The loop leaves before applying the final step, so the exact bottom is set here.
    sr->setVerticalNormalizedPosition(0);
}

// ---- LoadingBallRotate

void LoadingBallRotate::start() {
    img = getComponent<Image>();
}

void LoadingBallRotate::update() {
    Vec3 e = transform().localEulerAngles();
    // spd is the angle in degrees added per update call, not per second.
    transform().setLocalEulerAngles({e.x, e.y, e.z + spd});
    // The sine's absolute value keeps alpha between 0.3 and 1, so the ball pulses without
    // vanishing.
    if (Image* i = img.get()) i->color = Color(1, 1, 1, std::fabs(std::sin(s)) * 0.7f + 0.3f);
    s += PHASE_STEP;
}

// ---- UIRotateZ

void UIRotateZ::onEnable() {
    // Runs on each enable, so an object that is switched on again fades in afresh.
    resetAlpha();
}

void UIRotateZ::resetAlpha() {
    Graphic* g = getComponent<Graphic>();
    if (!g) return;
    // A fade still running from an earlier enable would overwrite the alpha reset below.
    Tweens::killTweensOf(g);
    g->color = g->color.withAlpha(0);
    UITween::fade(*g, 1.0f, FADE_IN).setDelay(FADE_DELAY);
}

void UIRotateZ::update() {
    Vec3 e = transform().localEulerAngles();
    transform().setLocalEulerAngles({e.x, e.y, e.z + spd});
}

// ---- DifficultyBar

void DifficultyBar::setDifficulty(int v) {
    // Marks count from 1 and children from 0. With five children, a value of 3 gives the first
    // three the good sprite and the last two the bad one; 0 or less makes all bad. A child without
    // an image is skipped but still takes up a place.
    for (int i = 1; i <= object().childCount(); ++i)
        if (Image* img = object().child(i - 1)->getComponent<Image>()) img->sprite = v >= i ? good : bad;
}
