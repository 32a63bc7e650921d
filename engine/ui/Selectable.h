#pragma once
// Controls the player presses: the Selectable base (interactable flag and the
// colour tint of its picture for normal, pressed and disabled states),
// Button, Toggle with ToggleGroup, and Slider.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/Events.h"

#include <vector>

namespace eng::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

/** Tints of a control's picture by state. */
struct ColorBlock {
    Color normal = Color::white();
    Color pressed = Color(0.8f, 0.8f, 0.8f, 1);
    Color disabled = Color(0.62f, 0.62f, 0.62f, 0.6f);
    float fadeDuration = 0.08f;  ///< seconds of real time
};

/** Base of the controls. */
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool interactable = true;
    ColorBlock colors;
    /** Scale of the control while pressed (1: none); gives presses a physical feel. */
    float pressScale = 1.0f;
    void setTargetGraphic(Graphic* g);
    Graphic* targetGraphic() const { return target_.get(); }

    /** Interactable, and no canvas group above forbids it. */
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    State currentState() const;

    void awake() override;
    void update() override;
    void onDisable() override;
    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

protected:
    void applyState(bool instant);

private:
    /** Whether the canvas groups above let it react (UISystem::groupsAllowInteraction), from the groups
     *  found above it, which are looked for again only when the scene's structure changes. */
    bool groupsAllow() const;
    mutable std::vector<CanvasGroup*> groups_;  ///< nearest first
    mutable uint64_t groupsEpoch_ = 0;
    Weak<Graphic> target_;
    bool pressed_ = false;
    State shown_ = State::Normal;
    bool scaled_ = false;
    float restScale_ = 1;
};

/** A button: a click on it (press and release without dragging away) runs onClick. */
class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;
    /** Every button's click, before its own handlers (the game plays its click sound from here). */
    static Event<Button&>& anyClick();
    /** Clicks it as a tap would (when interactable). */
    void press();
    void onPointerClick(PointerEventData& e) override;
};

class Toggle;

/** At most one toggle of the group is on. */
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void notifyOn(Toggle* t);
    void add(Toggle* t);
    void remove(Toggle* t);
    bool anyOn() const;
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

/** An on/off control; its checkmark graphic shows while on. */
class Toggle : public Selectable, public PointerClickHandler {
public:
    Event<bool> onValueChanged;
    void setGraphic(Graphic* g);
    bool isOn() const { return on_; }
    /** Sets the state; notify false changes it silently. */
    void setIsOn(bool on, bool notify = true);
    void setGroup(ToggleGroup* g);
    ToggleGroup* group() const { return group_.get(); }

    void onPointerClick(PointerEventData& e) override;
    void onDestroy() override;

private:
    void showGraphic();
    Weak<Graphic> checkmark_;
    Weak<ToggleGroup> group_;
    bool on_ = false;
};

/** A value picked by dragging along a bar. */
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;  ///< the value snaps to whole numbers
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void setNormalizedValue(float n);
    /** The bar's filled part (anchored from the start to the value). */
    void setFillRect(RectTransform* r);
    /** The knob (anchored at the value). */
    void setHandleRect(RectTransform* r);

    void onPointerDown(PointerEventData& e) override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void awake() override;

private:
    void updateFromPointer(Vec2 screen);
    void updateVisuals();
    float value_ = 0;
    Weak<RectTransform> fill_, handle_;
};

}  // namespace eng::ui
