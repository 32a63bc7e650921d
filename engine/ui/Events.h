#pragma once
// Pointer events. The UI system hits the topmost element that takes touches
// (a raycast-target graphic whose canvas takes input and whose groups block
// raycasts) and sends each event to the nearest component, on that element
// or above it, that handles it. A press that turns into a drag (the pointer
// moves more than dragThreshold) is no longer a click.

#include "engine/math/Vector.h"

namespace eng {
class Object;
}

namespace eng::ui {

/** One pointer's state, passed to the handlers. Positions are target pixels from the bottom-left. */
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;  ///< since the last event
    Vec2 pressPosition;
    Object* pointerCurrentRaycast = nullptr;  ///< what lies under the pointer now
    Object* rawPointerPress = nullptr;        ///< what was hit at the press
    Object* pointerPress = nullptr;           ///< the object that took the press (down or click handler)
    Object* pointerDrag = nullptr;            ///< the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    float pressTime = 0;  ///< real time of the press
    bool used = false;    ///< a handler may mark the event used
};

/** Receives presses. */
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& e) = 0;
};
/** Receives releases of a press it took. */
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& e) = 0;
};
/** Receives a press and release on the same element without a drag in between. */
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& e) = 0;
};
/** Told at the press that a drag may follow (scroll views stop their motion). */
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& e) = 0;
};
/** Receives drags. */
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(PointerEventData& e) { (void)e; }
    virtual void onDrag(PointerEventData& e) = 0;
    virtual void onEndDrag(PointerEventData& e) { (void)e; }
};

/** Told when it gains or loses the focus (input fields). */
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
};

}  // namespace eng::ui
