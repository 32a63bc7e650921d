/*
 * Plays an experience gain as a chain of tweens, one per bar. setValue stores the gain in
 * leftValue, fillStep takes off what fits into the current bar, and stepEnd either finishes or,
 * after a pause, empties the bar and calls fillStep again. The tweens change only currentValue,
 * and update copies it to the slider. Their callbacks hold weak handles, so a panel that is gone
 * is left alone. build makes the child objects under the names awake looks up.
 */
#include "progression/ui/ExpPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Style.h"
#include "engine/ui/Text.h"

#include "core/LM.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ViewParts.h"
#include "progression/ui/ExpBar.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using namespace eng::ui;

void ExpPanel::awake() {
    if (Object* s = object().find("slider"))
        if (auto* sl = s->getComponent<Slider>()) {
            slider = sl;
            sl->minValue = 0;
            sl->maxValue = static_cast<float>(maxValue);
        }
    if (Object* l = object().find("levelUp"))
        if (auto* g = l->getComponent<CanvasGroup>()) {
            levelUpCanvasGroup = g;
            g->alpha = 0;
            orgPos = l->transform().localPosition();
        }
}

void ExpPanel::update() {
    if (Slider* s = slider.get()) s->setValue(currentValue, false);
}

// With 80 of 100 and a gain of 150 the steps are 20, 100 and 30, which gives two skill points and
// leaves the bar at 30. A gain of zero or less plays nothing but still reaches the callback
// through finish. skillPoint is not reset here, so it adds up over several calls.
void ExpPanel::setValue(int startValue, int addedValue, std::function<void()> callBack) {
    onDone = std::move(callBack);
    leftValue = addedValue;
    currentValue = static_cast<float>(startValue);
    if (leftValue <= 0) {
        finish();
        return;
    }
    fillStep();
}

void ExpPanel::fillStep() {
    const int cur = static_cast<int>(currentValue);
    // A step ends at the gain's end or at the full bar, whichever comes first; at 80 of 100 with
    // 50 left it is 20, and 30 stay for the next bar.
    const int step = cur + leftValue <= maxValue ? leftValue : maxValue - cur;
    leftValue -= step;
    const float duration = std::clamp(step / ExpBar::FILL_RATE, ExpBar::MIN_STEP_SECONDS, ExpBar::MAX_STEP_SECONDS);
    SoundManager::playSound(&SoundManager::loading);
    Weak<ExpPanel> self(this);
    const float to = static_cast<float>(cur + step);
    Tweens::value(LifeRef(this), currentValue, to, duration, [self](float v) {
        if (ExpPanel* p = self.get()) p->currentValue = v;
    }).onComplete([self, to] {
        if (ExpPanel* p = self.get()) {
            // The end value is set exactly, because stepEnd compares currentValue with maxValue to
            // detect a full bar.
            p->currentValue = to;
            p->stepEnd();
        }
    });
}

void ExpPanel::stepEnd() {
    // A gain that ends exactly on a full bar still counts its point, and the bar then stays full
    // because finish comes before the reset to 0.
    if (currentValue >= maxValue) showLevelUp();
    if (leftValue <= 0) {
        finish();
        return;
    }
    Weak<ExpPanel> self(this);
    Tweens::delayedCall(LifeRef(this), FULL_PAUSE, [self] {
        if (ExpPanel* p = self.get()) {
            p->currentValue = 0;
            p->fillStep();
        }
    });
}

void ExpPanel::showLevelUp() {
    if (CanvasGroup* g = levelUpCanvasGroup.get()) {
        Transform& t = g->object().transform();
        // Each level-up starts again from the position kept by awake; otherwise the label would
        // climb 50 units further each time.
        t.setLocalPosition(orgPos);
        Tweens::moveLocal(t, orgPos + Vec3(0, 50, 0), 0.5f).setDelay(0.65f);
        g->alpha = 1;
        Weak<CanvasGroup> w(g);
        // The label rises from 0.65 to 1.15 seconds and fades from 1.0 to 1.38, so the fade begins
        // while it is still moving.
        Tweens::value(LifeRef(g), 1, 0, 0.38f, [w](float a) {
            if (CanvasGroup* c = w.get()) c->alpha = a;
        }).setDelay(1.0f);
        t.setLocalScale(Vec3(1, 1, 1));
        Tweens::value(LifeRef(g), 0, 1, 0.5f, [w](float k) {
            // A punch of 1.1 that swings back to rest.
            if (CanvasGroup* c = w.get()) {
                // The sine is 0 at both ends and 1 in the middle, so the scale runs 1, 1.1, 1.
                const float s = 1 + 0.1f * std::sin(k * 3.14159265f);
                c->object().transform().setLocalScale(Vec3(s, s, 1));
            }
        });
        viewparts::setText(g->object(), "Text", LM::getText("skillAdd_", 1));
    }
    ++skillPoint;
    if (ParticleSystem* ps = object().getComponentInChildren<ParticleSystem>(true)) ps->play();
    viewparts::setText(object(), "resTxt", LM::getText("skillAdd_", skillPoint));
    SoundManager::playSound(&SoundManager::levelUp);
}

void ExpPanel::finish() {
    if (skillPoint > 0) viewparts::setText(object(), "resTxt", LM::getText("skillAdd_", skillPoint));
    if (!onDone) return;
    Weak<ExpPanel> self(this);
    Tweens::delayedCall(LifeRef(this), DONE_DELAY, [self] {
        // onDone is tested again because onDestroy may have cleared it during the delay.
        if (ExpPanel* p = self.get())
            if (p->onDone) p->onDone();
    });
}

void ExpPanel::onDestroy() {
    onDone = nullptr;
}

ExpPanel* ExpPanel::build(Object* parent, const std::string& name, float width) {
    Object* root = Style::element(name, parent);
    root->getComponent<RectTransform>()->setSizeDelta({width, 120});
    Slider* s = Style::slider(root, "slider", 0, 100);
    s->getComponent<RectTransform>()->place({0.5f, 0.5f}, {0, 0}, {width, 26}, {0.5f, 0.5f});
    s->interactable = false;
    if (Object* knob = root->find("slider/Handle Slide Area")) knob->setActive(false);
    Object* up = Style::element("levelUp", root);
    up->getComponent<RectTransform>()->place({0.5f, 1}, {0, -4}, {width, 40}, {0.5f, 1});
    up->addComponent<CanvasGroup>();
    Style::text(up, "Text", "", TypeSize::caption, Palette::accent, TextAnchor::MiddleCenter, true)
        ->getComponent<RectTransform>()
        ->stretch();
    Text* res = Style::text(root, "resTxt", "", TypeSize::caption, Palette::text);
    res->getComponent<RectTransform>()->place({0.5f, 0}, {0, 4}, {width, 36}, {0.5f, 0});
    // The component goes on last, when the children that awake searches for already exist.
    return root->addComponent<ExpPanel>();
}
