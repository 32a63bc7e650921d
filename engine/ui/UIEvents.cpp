// Pointer events of the UI system: presses, releases, clicks and drags, sent
// to the handlers of the element under each pointer.
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Events.h"
#include "engine/ui/UISystem.h"

namespace eng::ui {

// The new selection is stored before any handler runs, so selected() already returns it inside
// onDeselect. Selecting the current object again sends nothing, and null just clears the focus.
void UISystem::setSelected(Object* o) {
    Object* old = selected_.get();
    if (old == o) return;
    selected_ = o;
    if (old)
        for (auto& c : old->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get()); h && c->alive()) h->onDeselect();
    if (o)
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<SelectHandler*>(c.get()); h && c->alive()) h->onSelect();
}

void UISystem::earlyUpdate() {
    for (const Touch& t : Input::touches()) processPointer(t);
}

// Began picks the press and drag targets, and later phases deliver to those stored targets even
// after the finger has left them. The fresh raycast only fills pointerCurrentRaycast and decides
// the click on release.
void UISystem::processPointer(const Touch& t) {
    PointerState& st = pointers_[t.fingerId];
    PointerEventData& e = st.data;
    e.pointerId = t.fingerId;
    e.delta = t.position - e.position;
    e.position = t.position;
    e.used = false;
    Object* hit = raycast(t.position);
    e.pointerCurrentRaycast = hit;
    switch (t.phase) {
        case TouchPhase::Began: {
            // A new finger has no earlier position, so the difference computed above means nothing
            // here.
            e.delta = {};
            e.pressPosition = t.position;
            e.pressTime = Time::unscaledTime();
            e.dragging = false;
            e.eligibleForClick = true;
            e.rawPointerPress = hit;
            Object* pressObj =
                sendToHandlers<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.onPointerDown(e); });
            // An element that handles clicks but not presses still becomes the press target;
            // otherwise it could not match on release.
            if (!pressObj) findHandler<PointerClickHandler>(hit, &pressObj);
            Object* dragObj = nullptr;
            // Searched separately from the press, so a child can take the press while an object
            // above it takes the drag.
            if (findHandler<DragHandler>(hit, &dragObj))
                sendToHandlers<InitializePotentialDragHandler>(
                    dragObj, [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
            // Focus goes to what was pressed when it can take it, and leaves otherwise.
            Object* selObj = nullptr;
            findHandler<SelectHandler>(hit, &selObj);
            setSelected(selObj);
            st.press = pressObj;
            st.rawPress = hit;
            st.drag = dragObj;
            e.pointerPress = pressObj;
            e.pointerDrag = dragObj;
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary: {
            e.pointerPress = st.press.get();
            e.rawPointerPress = st.rawPress.get();
            Object* dragObj = st.drag.get();
            e.pointerDrag = dragObj;
            if (!dragObj) break;
            // Measured from the press point, so slow movement adds up. With a threshold of 10, an
            // offset of (6, 8) has length 10 and starts the drag.
            if (!e.dragging && (t.position - e.pressPosition).magnitude() >= dragThreshold) {
                e.dragging = true;
                // A press that became a drag is no longer a click: release it on the pressed element.
                if (Object* press = st.press.get(); press && press != dragObj) {
                    sendToHandlers<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(e); });
                    // Prevents a second onPointerUp when the finger lifts. An object that is both
                    // press and drag target keeps its press and gets the release at the end.
                    st.press = nullptr;
                    e.pointerPress = nullptr;
                }
                e.eligibleForClick = false;
                sendToHandlers<DragHandler>(dragObj, [&](DragHandler& h) { h.onBeginDrag(e); });
            }
            // The first onDrag can follow onBeginDrag in the same call. The target is read again
            // because onBeginDrag may have destroyed it.
            if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
                sendToHandlers<DragHandler>(st.drag.get(), [&](DragHandler& h) { h.onDrag(e); });
            break;
        }
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Object* press = st.press.get();
            e.pointerPress = press;
            e.pointerDrag = st.drag.get();
            e.rawPointerPress = st.rawPress.get();
            if (press) sendToHandlers<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(e); });
            if (t.phase == TouchPhase::Ended && press && e.eligibleForClick) {
                Object* clickObj = nullptr;
                // Looks upward from the element now under the finger, so pressing a button's label
                // and lifting over its background still counts as one click.
                findHandler<PointerClickHandler>(hit, &clickObj);
                if (clickObj == press)
                    sendToHandlers<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.onPointerClick(e); });
            }
            // Sent for a cancelled touch as well, so a handler can undo what onBeginDrag set up.
            if (e.dragging) sendToHandlers<DragHandler>(st.drag.get(), [&](DragHandler& h) { h.onEndDrag(e); });
            // Comes last because st and e refer into this entry.
            pointers_.erase(t.fingerId);
            break;
        }
    }
}

}  // namespace eng::ui
