/*
 * Colours a row of pips from an energy value and flashes those whose colour changes. The pips are
 * reached by child order and not by name, and the flash image must be the first child of its pip,
 * as build arranges it. The colour already on a pip serves as the record of its previous state.
 */
#include "progression/ui/Energybar.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Style.h"

using namespace eng;
using namespace eng::ui;

void Energybar::setEnergy(int value) {
    for (int i = 0; i < PIPS && i < object().transform().childCount(); ++i) {
        Object& pip = object().transform().child(i)->object();
        auto* img = pip.getComponent<Image>();
        if (!img) continue;
        const Color want = i < value ? enableColor : disableColor;
        // Compared before the new colour is written, or no change would be seen. Going from 6 to 4
        // flashes pips 4 and 5; repeating 4 flashes none.
        if (!isFirstTime && !(img->color == want)) flash(pip);
        img->color = want;
    }
    isFirstTime = false;
}

void Energybar::flash(Object& pip) {
    if (pip.transform().childCount() == 0) return;
    Object& fx = pip.transform().child(0)->object();
    auto* img = fx.getComponent<Image>();
    if (!img) return;
    fx.setActive(true);
    fx.transform().setLocalScale(Vec3(1, 1, 1));
    Tweens::scale(fx.transform(), Vec3(3, 3, 1), FLASH_GROW);
    img->color = enableColor;
    // The tween callbacks hold a weak handle, so they do nothing once the image is gone.
    Weak<Image> w(img);
    Tweens::value(LifeRef(img), 1.0f, 0.0f, FLASH_FADE, [w](float a) {
        if (Image* i = w.get()) i->color.a = a;
    }).onComplete([w] {
        if (Image* i = w.get()) i->object().setActive(false);
    });
}

Energybar* Energybar::build(Object* parent, const std::string& name, float pipSize) {
    Object* root = Style::element(name, parent);
    const float gap = pipSize * 0.3f;
    // Gaps lie only between pips: at size 26 the gap is 7.8 and the width 6 * 26 + 5 * 7.8 = 195.
    root->getComponent<RectTransform>()->setSizeDelta({PIPS * pipSize + (PIPS - 1) * gap, pipSize});
    auto* bar = root->addComponent<Energybar>();
    for (int i = 0; i < PIPS; ++i) {
        Image* pip = Style::image(root, "pip" + std::to_string(i), bar->disableColor, Style::circle());
        pip->getComponent<RectTransform>()->place({0, 0.5f}, {i * (pipSize + gap) + pipSize / 2, 0}, {pipSize, pipSize},
                                                  {0.5f, 0.5f});
        Image* fx = Style::image(&pip->object(), "flash", bar->enableColor, Style::circle());
        fx->getComponent<RectTransform>()->stretch();
        fx->raycastTarget = false;
        fx->object().setActive(false);
    }
    return bar;
}
