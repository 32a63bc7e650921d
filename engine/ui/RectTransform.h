#pragma once
// The rectangle of a UI element inside its parent's rectangle: anchors (as
// fractions of the parent's size), a pivot, a position relative to the
// anchors and a size delta. The element's Transform holds the pivot's local
// position, rotation and scale; moving the Transform (a tween) moves the
// anchored position with it. Units are canvas units (the 720 x 1280 reference
// screen).

#include "engine/core/Component.h"
#include "engine/math/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {
class Object;
}

namespace eng::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Text;

/** The UI components on one element, found once and kept until the element's components change. */
struct UIParts {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
    Text* text = nullptr;
};

/** Layout rectangle of a UI element. */
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p);
    Vec2 sizeDelta() const { return sizeDelta_; }
    /** Sets the size delta; where the anchors meet on an axis the size is known at once. */
    void setSizeDelta(Vec2 s);
    /** Lower-left corner relative to the lower-left anchor. */
    Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot.x, sizeDelta_.y * pivot.y}; }
    /** Upper-right corner relative to the upper-right anchor. */
    Vec2 offsetMax() const {
        return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot.x), sizeDelta_.y * (1 - pivot.y)};
    }
    /** Sets the lower-left offset, keeping the upper-right one (the size changes). */
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    /** The rectangle in the element's own space (its pivot at 0, 0), as of the last layout. */
    const Rect& rect() const { return rect_; }
    /** Width and height as of the last layout. */
    Vec2 size() const { return rect_.size(); }
    /** Sets the size along the anchors' span (the size delta is adjusted). */
    void setSize(Vec2 s);
    void setSizeWithCurrentAnchors(int axis, float size);

    // Shorthands for common placements.
    /** Fills the parent, inset by the given margins (left, bottom, right, top). */
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    /** Anchors (and by default the pivot) at one point of the parent (0..1 each), at an offset, with a size. */
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {-1, -1});

    /** Sets the rectangle of a root canvas (the UI system calls it). */
    void setRootRect(Vec2 size);
    /** Where the pivot is in the parent's space now, including anchored-position changes since the last layout. */
    Vec2 currentLocalPivot() const { return written_ + (anchoredPosition_ - anchoredAtWrite_); }
    /** Lays this element out in its parent's rectangle (the UI system calls it each frame). */
    void resolve(const Rect& parentRect);
    /** The four corners in world (target pixel) space: lower-left, upper-left, upper-right, lower-right. */
    void worldCorners(Vec2 out[4]) const;
    /** A world point in the element's own space (ignores depth). */
    Vec2 worldToLocal(Vec2 world) const;
    /** Whether a world point lies inside the rectangle. */
    bool containsWorldPoint(Vec2 world) const;

    /** Whether a layout pass has placed it yet. */
    bool laidOut() const { return wroteOnce_; }

    /** The UI components on this element (each may be disabled or going: check before use). */
    const UIParts& parts() const;
    /** The RectTransform of each child in child order (null for a child without one). */
    const std::vector<RectTransform*>& childRects() const;

    /** The RectTransform of an object, or null. */
    static RectTransform* of(Object* o);

private:
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    Vec2 written_;          ///< the local position the last layout wrote
    Vec2 anchoredAtWrite_;  ///< the anchored position at that time
    bool wroteOnce_ = false;
    mutable UIParts parts_;
    mutable size_t partsCount_ = static_cast<size_t>(-1);
    mutable std::vector<const void*> childKeys_;
    mutable std::vector<RectTransform*> childRects_;
    mutable uint64_t childEpoch_ = 0;  ///< SceneEpochs::structure when childRects_ was last checked
};

/** A part if it is there, alive and enabled. */
template <class T>
inline T* usable(T* c) {
    return c && c->alive() && c->enabled() ? c : nullptr;
}

}  // namespace eng::ui
