/*
 * Turns pointer events into pressed, toggled and dragged controls and shows their state.
 * Selectable derives one State from interactable, the canvas groups above and pressed_; applyState
 * then tints the target graphic and scales the control, at once on pointer events and otherwise
 * from a check in update. Button, Toggle and Slider add their own reaction and ask isInteractable
 * before taking input. Toggles of a group switch each other off through ToggleGroup::notifyOn, and
 * a Slider shows its value through the anchors of its fill and handle.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// ---- Selectable

void Selectable::setTargetGraphic(Graphic* g) {
    target_ = g;
}
void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

bool Selectable::groupsAllow() const {
    // Every control asks every frame (its tint follows its state); the groups on the way up only
    // change when components come or go or the control moves to another parent.
    if (groupsEpoch_ != SceneEpochs::structure) {
        groups_.clear();
        for (const Object* p = &object(); p; p = p->parent())
            if (CanvasGroup* g = p->getComponent<CanvasGroup>()) groups_.push_back(g);
        groupsEpoch_ = SceneEpochs::structure;
    }
    // Nearest group first. An enabled group that is not interactable blocks even when it also
    // ignores its parents, as that test comes first; one that ignores its parents ends the walk
    // with a yes.
    for (CanvasGroup* g : groups_) {
        if (g->enabled() && !g->interactable) return false;
        if (g->enabled() && g->ignoreParentGroups) return true;
    }
    return true;
}

bool Selectable::isInteractable() const {
    return interactable && groupsAllow();
}

Selectable::State Selectable::currentState() const {
    if (!isInteractable()) return State::Disabled;
    return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::awake() {
    if (!target_) target_ = getComponent<Graphic>();
    shown_ = currentState();
    applyState(true);
}

void Selectable::update() {
    // interactable is a plain field and a group can change without telling, so the state is
    // polled.
    if (currentState() != shown_) applyState(false);
}

void Selectable::onDisable() {
    pressed_ = false;
    applyState(true);
}

void Selectable::applyState(bool instant) {
    shown_ = currentState();
    const Color& c =
        shown_ == State::Disabled ? colors.disabled : (shown_ == State::Pressed ? colors.pressed : colors.normal);
    if (Graphic* g = target_.get()) g->crossFadeTint(c, instant ? 0.0f : colors.fadeDuration);
    if (pressScale != 1.0f) {
        Transform& t = transform();
        // scaled_ makes sure one press shrinks once and is undone once: at 0.96, a scale of 1
        // becomes 0.96 and then 1 again. pressScale has to stay the same in between, since the
        // release divides by its current value.
        if (shown_ == State::Pressed && !scaled_) {
            restScale_ = t.localScale().x;
            t.setLocalScale(t.localScale() * pressScale);
            scaled_ = true;
        } else if (shown_ != State::Pressed && scaled_) {
            t.setLocalScale(t.localScale() * (1.0f / pressScale));
            scaled_ = false;
        }
    }
}

void Selectable::onPointerDown(PointerEventData& e) {
    (void)e;
    if (!isInteractable()) return;
    pressed_ = true;
    applyState(false);
}

void Selectable::onPointerUp(PointerEventData& e) {
    (void)e;
    // No interactable test here: a control disabled in mid-press must still let go.
    pressed_ = false;
    applyState(false);
}

// ---- Button

Event<Button&>& Button::anyClick() {
    static Event<Button&> e;
    return e;
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    // Everyone hears of the click first (its sound), since the click may close the button's view.
    Weak<Button> self(this);
    anyClick()(*this);
    // A listener above may have destroyed this button, so self is checked before a member is
    // touched.
    if (self) onClick();
}

void Button::onPointerClick(PointerEventData& e) {
    (void)e;
    press();
}

// ---- Toggle and group

void ToggleGroup::add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::remove(Toggle* t) {
    std::erase(toggles_, t);
}

bool ToggleGroup::anyOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::notifyOn(Toggle* on) {
    // Walks a copy, because setIsOn runs listeners that may add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != on && t->isOn()) t->setIsOn(false);
}

void Toggle::setGraphic(Graphic* g) {
    checkmark_ = g;
    showGraphic();
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->remove(this);
    group_ = g;
    if (g) {
        g->add(this);
        if (on_) g->notifyOn(this);
    }
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on == on_) return;
    ToggleGroup* g = group_.get();
    // With A on and B off, a click on A finds no other toggle on and is refused. A change with
    // notify false skips this rule.
    if (!on && g && !g->allowSwitchOff && notify) {
        // The last toggle on in a group stays on when clicked.
        bool other = false;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn()) other = true;
        if (!other) return;
    }
    // on_ must be set before notifyOn: the toggles told to go off look for another one that is on,
    // and would refuse if they did not find this one.
    on_ = on;
    showGraphic();
    if (on && g) g->notifyOn(this);
    if (notify) onValueChanged(on_);
}

void Toggle::onPointerClick(PointerEventData& e) {
    (void)e;
    if (!isInteractable()) return;
    setIsOn(!on_);
}

void Toggle::onDestroy() {
    // The group keeps plain pointers, so a toggle has to leave it before it is gone.
    if (ToggleGroup* g = group_.get()) g->remove(this);
}

void Toggle::showGraphic() {
    if (Graphic* g = checkmark_.get()) g->object().setActive(on_);
}

// ---- Slider

void Slider::awake() {
    Selectable::awake();
    setValue(value_, false);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + (maxValue - minValue) * Mathf::clamp01(n));
}

void Slider::setValue(float v, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs for an unchanged value too, because new limits move the same value to another place.
    updateVisuals();
    if (changed && notify) onValueChanged(value_);
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (RectTransform* f = fill_.get()) {
        // Both anchors are reset first, so a changed direction leaves nothing behind. At n = 0.25
        // the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        f->anchorMin = {0, 0};
        f->anchorMax = {1, 1};
        if (horizontal) {
            if (reversed)
                f->anchorMin.x = 1 - n;
            else
                f->anchorMax.x = n;
        } else {
            if (reversed)
                f->anchorMin.y = 1 - n;
            else
                f->anchorMax.y = n;
        }
    }
    if (RectTransform* h = handle_.get()) {
        const float p = reversed ? 1 - n : n;
        if (horizontal) {
            h->anchorMin = {p, 0};
            h->anchorMax = {p, 1};
        } else {
            h->anchorMin = {0, p};
            h->anchorMax = {1, p};
        }
    }
}

void Slider::updateFromPointer(Vec2 screen) {
    RectTransform* area = nullptr;
    // Measured in the handle's parent because the handle's anchors are fractions of that parent,
    // which keeps the knob under the pointer.
    if (RectTransform* h = handle_.get()) area = RectTransform::of(h->object().parent());
    if (!area)
        if (RectTransform* f = fill_.get()) area = RectTransform::of(f->object().parent());
    if (!area) area = getComponent<RectTransform>();
    if (!area) return;
    const Vec2 l = area->worldToLocal(screen);
    const Rect& r = area->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    // An area from -260 with width 520 and a pointer at -130 gives 130 / 520 = 0.25; an empty area
    // gives 0 instead of dividing by zero.
    float n = horizontal ? (r.width > 0 ? (l.x - r.x) / r.width : 0) : (r.height > 0 ? (l.y - r.y) / r.height : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) updateFromPointer(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) {
    (void)e;
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) updateFromPointer(e.position);
}

}  // namespace eng::ui
