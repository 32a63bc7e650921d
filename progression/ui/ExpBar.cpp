/*
 * Splits a total of experience into a level and the amount inside it, then animates a gain in
 * steps that stop at level boundaries. setValue prepares the state and starts fillStep; the
 * tween's end calls stepEnd, which levels up when the bar is full and, after a pause, starts the
 * next step until leftValue is used up. The animation changes only currentValue and currentLv, and
 * lateUpdate carries them to the slider, figures and ring.
 */
#include "progression/ui/ExpBar.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/career/ExpUtil.h"
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using namespace eng::ui;

float ExpBar::maximum() const {
    Slider* s = slider.get();
    return s ? s->maxValue : 0;
}

void ExpBar::setValue(int startValue, int addedValue, std::function<void(int)> onLevelUpCallback,
                      std::function<void(int)> onDoneCallback) {
    onLevelUpHandler = std::move(onLevelUpCallback);
    onDoneHandler = std::move(onDoneCallback);
    currentLv = ExpUtil::getLevel(startValue);
    if (Text* t = lvTxt.get()) t->setText(std::to_string(currentLv));
    // The bar counts from the start of the level. If level 3 began at 100 and level 4 at 160, a
    // total of 130 would show 30 of 60.
    currentValue = static_cast<float>(startValue - ExpUtil::getExp(currentLv));
    leftValue = addedValue;
    if (Slider* s = slider.get()) {
        s->minValue = 0;
        s->maxValue = static_cast<float>(ExpUtil::getExp(currentLv + 1) - ExpUtil::getExp(currentLv));
    }
    // Without a gain the done callback runs at once, before setValue returns.
    if (leftValue <= 0) {
        finish();
        return;
    }
    fillStep();
}

void ExpBar::setNewValue(int endValue) {
    if (currentLv <= 0) {
        Log::error("call setValue firstly");
        return;
    }
    // Turns the shown amount back into a total, dropping any fraction reached in mid-animation.
    // setValue then replaces leftValue, so a gain still pending is not added on top of endValue.
    const int start = ExpUtil::getExp(currentLv) + static_cast<int>(currentValue);
    setValue(start, endValue - start, nullptr, nullptr);
}

void ExpBar::fillStep() {
    const int max = static_cast<int>(maximum());
    const int cur = static_cast<int>(currentValue);
    // A step never passes the end of the level. With 30 of 60 shown and 50 to add, this step takes
    // 30 and leaves 20 for the next level.
    const int step = cur + leftValue <= max ? leftValue : max - cur;
    leftValue -= step;
    // 30 points take 30 / 40 = 0.75 s; steps below 20 points still last 0.5 s and those above 40
    // are held to 1 s.
    const float duration = std::clamp(step / FILL_RATE, MIN_STEP_SECONDS, MAX_STEP_SECONDS);
    // Two fills running together would both write currentValue, so the earlier one is stopped
    // first.
    tween.kill();
    Weak<ExpBar> self(this);
    const float from = currentValue;
    const float to = static_cast<float>(cur + step);
    tween = Tweens::value(LifeRef(this), from, to, duration, [self](float v) {
                if (ExpBar* b = self.get()) b->currentValue = v;
            }).onComplete([self, to] {
        if (ExpBar* b = self.get()) {
            // Lands on the exact whole number, so the comparison with the maximum in stepEnd does
            // not depend on the tween's last sample.
            b->currentValue = to;
            b->stepEnd();
        }
    });
}

void ExpBar::stepEnd() {
    // A gain that ends exactly on the boundary also levels up, leaving the bar at 0 of the new
    // level.
    if (currentValue >= maximum()) {
        levelUp();
        currentValue = 0;
    }
    if (leftValue <= 0) {
        finish();
        return;
    }
    Weak<ExpBar> self(this);
    // Reached only with experience left over, which means the last step was cut at the level's
    // end. The pause therefore always follows a level-up.
    Tweens::delayedCall(LifeRef(this), LEVEL_PAUSE, [self] {
        ExpBar* b = self.get();
        if (!b) return;
        Log::info("left value " + std::to_string(b->leftValue));
        b->currentValue = 0;
        b->fillStep();
    });
}

void ExpBar::levelUp() {
    // Raised first, since the new range, the label and the callback all use the new level.
    ++currentLv;
    if (Slider* s = slider.get())
        s->maxValue = static_cast<float>(ExpUtil::getExp(currentLv + 1) - ExpUtil::getExp(currentLv));
    if (Text* t = lvTxt.get()) t->setText(std::to_string(currentLv));
    Log::info("level up " + std::to_string(currentLv));
    // Runs once for each level crossed, while currentValue still holds the old level's full
    // amount; stepEnd resets it to 0 afterwards, overwriting anything a handler put there.
    if (onLevelUpHandler) onLevelUpHandler(currentLv);
    if (Image* fx = lvUpEffect.get()) {
        fx->object().setActive(true);
        fx->color = Color::white();
        fx->object().transform().setLocalScale(Vec3(1, 1, 1));
        Tweens::scale(fx->object().transform(), Vec3(3, 3, 1), 0.75f);
        Weak<Image> w(fx);
        Tweens::value(LifeRef(fx), 1, 0, 0.8f, [w](float a) {
            if (Image* i = w.get()) i->color.a = a;
        }).onComplete([w] {
            if (Image* i = w.get()) i->object().setActive(false);
        });
    }
    if (Image* fx = lvUpEffect2.get()) {
        fx->object().setActive(true);
        // Begins transparent at triple size and gains opacity while shrinking to normal size, the
        // reverse of the first flash.
        fx->color = Color(1, 1, 1, 0);
        fx->object().transform().setLocalScale(Vec3(3, 3, 1));
        Tweens::scale(fx->object().transform(), Vec3(1, 1, 1), 0.55f).setDelay(0.05f);
        Weak<Image> w(fx);
        Tweens::value(LifeRef(fx), 0, 0.8f, 0.6f,
                      [w](float a) {
                          if (Image* i = w.get()) i->color.a = a;
                      })
            .setDelay(0.05f)
            .onComplete([w] {
                if (Image* i = w.get()) i->object().setActive(false);
            });
    }
    SoundManager::playSound(&SoundManager::levelUp);
}

void ExpBar::finish() {
    if (onDoneHandler) onDoneHandler(currentLv);
}

void ExpBar::lateUpdate() {
    // Skips the redraw while nothing moved. The old values start at -100, so the first pass is
    // drawn.
    if (currentValue == oldValue && currentLv == oldLv) return;
    oldValue = currentValue;
    oldLv = currentLv;
    Slider* s = slider.get();
    if (!s) return;
    s->setValue(currentValue, false);
    if (Text* t = expTxt.get())
        t->setText(std::to_string(static_cast<int>(currentValue)) + slash +
                   std::to_string(static_cast<int>(s->maxValue)));
    if (Image* ring = expCircle.get()) {
        // setValue sets the minimum to 0, so value over span is the filled share: 30 of 60 gives
        // 0.5. An empty span gives 0 instead of a division by zero.
        const float span = s->maxValue - s->minValue;
        ring->fillAmount = span > 0 ? s->value() / span : 0;
    }
}

void ExpBar::onDestroy() {
    // Releases whatever the callbacks captured.
    onDoneHandler = nullptr;
    onLevelUpHandler = nullptr;
}

ExpBar* ExpBar::build(Object* parent, const std::string& name, float width) {
    Object* root = Style::element(name, parent);
    root->getComponent<RectTransform>()->setSizeDelta({width, 56});
    auto* bar = root->addComponent<ExpBar>();
    // The level in a gold ring on the left, the bar and its figures on the right.
    Image* ring = Style::image(root, "expCircle", Palette::accent, Style::circle());
    ring->getComponent<RectTransform>()->place({0, 0.5f}, {28, 0}, {56, 56}, {0.5f, 0.5f});
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->raycastTarget = false;
    // Covers the middle of the ring: 46 inside 56 leaves a band 5 wide showing around the level.
    Image* disc = Style::image(root, "lvBg", Palette::panel, Style::circle());
    disc->getComponent<RectTransform>()->place({0, 0.5f}, {28, 0}, {46, 46}, {0.5f, 0.5f});
    disc->raycastTarget = false;
    Text* lv = Style::text(root, "lvTxt", "1", TypeSize::caption, Palette::accent, TextAnchor::MiddleCenter, true);
    lv->getComponent<RectTransform>()->place({0, 0.5f}, {28, 0}, {46, 46}, {0.5f, 0.5f});
    Slider* s = Style::slider(root, "slider", 0, 100);
    s->getComponent<RectTransform>()->place({0, 0.5f}, {64, 0}, {width - 68, 22}, {0, 0.5f});
    // The slider only displays progress, so it takes no input and its handle is hidden.
    s->interactable = false;
    if (Object* knob = root->find("slider/Handle Slide Area")) knob->setActive(false);
    Text* xp = Style::text(root, "expTxt", "", TypeSize::small, Palette::text);
    xp->getComponent<RectTransform>()->place({0, 0.5f}, {64, 0}, {width - 68, 22}, {0, 0.5f});
    for (const char* fxName : {"lvUpEffect", "lvUpEffect2"}) {
        Image* fx = Style::image(root, fxName, Color::white(), Style::circle());
        fx->getComponent<RectTransform>()->place({0, 0.5f}, {28, 0}, {56, 56}, {0.5f, 0.5f});
        fx->raycastTarget = false;
        fx->object().setActive(false);
        (std::string(fxName) == "lvUpEffect" ? bar->lvUpEffect : bar->lvUpEffect2) = fx;
    }
    bar->expCircle = ring;
    bar->slider = s;
    bar->lvTxt = lv;
    bar->expTxt = xp;
    return bar;
}
