/*
 * Tints rows by their order and brings them in and out with fade, scale and slide tweens. Animated
 * rows begin transparent, and start() launches the tweens that reveal them. ListRowEffect
 * overrides show(), so the start() it inherits reaches its cut-off first.
 */
#include "core/ui/RowEffects.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"

#include "core/ui/ARender.h"

using namespace eng;
using namespace eng::ui;

Color RenderStyle::colorFor(int renderOrder) {
    if (renderOrder % 2 == 0) return EVEN;
    // Odd rows come out at about (56, 137, 18); the clamp matters only if EVEN is made much
    // brighter.
    return Color(Mathf::clamp01(EVEN.r * 1.2f), Mathf::clamp01(EVEN.g * 1.2f), Mathf::clamp01(EVEN.b * 1.2f), 1);
}

void RenderStyle::start() {
    Image* img = getComponent<Image>();
    ARender* row = getComponentInParent<ARender>();
    // The order is read once, so renderOrder must be set before start() runs.
    if (img && row) img->color = colorFor(row->renderOrder);
}

void RenderAppearEffect::start() {
    _canvasGroup = object().getOrAddComponent<CanvasGroup>();
    _canvasGroup->alpha = 0;
    appear();
}

void RenderAppearEffect::appear() {
    CanvasGroup* g = _canvasGroup.get();
    if (!g) return;
    // Fade and scale share one delay so that they begin together; the longest pop-in ends after
    // 0.5 + 0.8 = 1.3 seconds.
    const float d = Random::cosmetic().range(0.0f, 0.5f);
    UITween::fade(*g, 1.0f, 0.5f).setDelay(d).setEase(Ease::Linear);
    transform().setLocalScale({0.01f, 0.01f, 0.01f});
    Tweens::scale(transform(), Vec3::one(), 0.8f).setDelay(d).setEase(Ease::OutBack);
}

void RenderAppearEffect::disappear() {
    // Clicks are refused from the first moment, not just once the row has faded.
    if (ARender* row = getComponentInParent<ARender>()) row->canClick = false;
    CanvasGroup* g = _canvasGroup.get();
    const float d = Random::cosmetic().range(0.0f, 0.4f);
    if (g) UITween::fade(*g, 0.0f, 0.7f).setDelay(d).setEase(Ease::Linear);
    Tweens::scale(transform(), {0.01f, 0.01f, 0.01f}, 0.7f).setDelay(d).setEase(Ease::InBack);
}

int FBSocreRenderEffect::order() const {
    Object* p = object().parent();
    return p ? p->transform().siblingIndex() : 0;
}

void FBSocreRenderEffect::awake() {
    // Hidden already in awake(), so the row is not seen at its final place before start() moves it
    // aside.
    if (!noShowEffect) object().getOrAddComponent<CanvasGroup>()->alpha = 0;
}

void FBSocreRenderEffect::start() {
    show();
}

void FBSocreRenderEffect::show() {
    if (noShowEffect) return;
    RectTransform* rt = getComponent<RectTransform>();
    CanvasGroup* g = object().getOrAddComponent<CanvasGroup>();
    const float d = static_cast<float>(order()) * renderDelay;
    if (rt) {
        // The resting place is read before the shift, because the tween has to end there. The row
        // at place 3 waits 3 x 0.05 = 0.15 seconds.
        Vec2 home = rt->anchoredPosition();
        rt->setAnchoredPosition(home + Vec2{SHOW_OFFSET, 0});
        // The row may be destroyed during its slide, so the callback holds it weakly.
        Weak<FBSocreRenderEffect> self(this);
        UITween::anchorPos(*rt, home, duration).setDelay(d).setEase(showEase).onComplete([self] {
            if (FBSocreRenderEffect* e = self.get()) e->onShown();
        });
    }
    g->alpha = 0;
    UITween::fade(*g, 1.0f, duration).setDelay(d).setEase(Ease::Linear);
}

void FBSocreRenderEffect::hide() {
    RectTransform* rt = getComponent<RectTransform>();
    CanvasGroup* g = object().getOrAddComponent<CanvasGroup>();
    const float d = static_cast<float>(order()) * renderDelay;
    if (rt) UITween::anchorPos(*rt, rt->anchoredPosition() - Vec2{HIDE_OFFSET, 0}, duration).setDelay(d);
    UITween::fade(*g, 0.0f, HIDE_FADE).setDelay(d);
}

void ListRowEffect::show() {
    if (order() < STAGGERED_ROWS) {
        FBSocreRenderEffect::show();
        return;
    }
    // awake() left alpha at 0, so without this line the rows from place 16 on would stay
    // invisible.
    if (auto* g = object().getComponent<eng::ui::CanvasGroup>()) g->alpha = 1;
}
