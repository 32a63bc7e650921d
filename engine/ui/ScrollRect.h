#pragma once
// A scroll view: its content moves under a viewport as the player drags,
// keeps gliding with inertia, and (elastic) stretches past its edges and
// springs back, or (clamped) stops at them. Motion runs on real time so menus
// scroll while the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Events.h"

namespace eng::ui {

class RectTransform;

/** Drag-to-scroll content inside a viewport. */
class ScrollRect : public Component, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  ///< seconds the content takes to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< fraction of speed kept per second
    Event<Vec2> onValueChanged;       ///< the normalised position after a move

    void setContent(RectTransform* c) { content_ = c; }
    RectTransform* content() const { return content_.get(); }
    /** The visible area (defaults to this element). */
    void setViewport(RectTransform* v) { viewport_ = v; }
    RectTransform* viewport() const;

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    /** 0 at the left/bottom edge, 1 at the right/top (0 when the content fits). */
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v);

    /** The content's rectangle in the viewport's space, now. */
    Rect contentBounds() const;
    /** The viewport's rectangle in its own space. */
    Rect viewBounds() const;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void lateUpdate() override;

private:
    /** How far the content must move to be back inside the edges (0 where it is). */
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentPosition(Vec2 p);
    static float rubberDelta(float overStretching, float viewSize);
    Vec2 localPointer(Vec2 screen) const;

    Weak<RectTransform> content_, viewport_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace eng::ui
