/*
 * Moves a content rectangle under a viewport, by the pointer or by its own momentum. A drag stores
 * where pointer and content began, and onDrag places the content from those two, held back at the
 * edges by calculateOffset. lateUpdate does the part that needs time: it measures speed while
 * dragging_ is set, and glides or springs back once it is not, both through velocity_. Moves made
 * here end in setContentPosition, which keeps a locked axis still and fires onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace eng::ui {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return getComponent<RectTransform>();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    // The content is a child of the viewport (unturned): its pivot's place plus its rectangle, scaled.
    Vec2 pivot = c->currentLocalPivot();
    Vec3 s = c->transform().localScale();
    const Rect& r = c->rect();
    if (c->object().parent() != &v->object()) {
        // Deeper content: go through the world.
        Vec2 corners[4];
        c->worldCorners(corners);
        Vec2 a = v->worldToLocal(corners[0]), b = v->worldToLocal(corners[2]);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // r is measured from the pivot, so it is scaled before the pivot's place is added: pivot 10,
    // r.x -50, width 100 and scale 2 give x = -90 and width 200.
    return {pivot.x + r.x * s.x, pivot.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 off;
    if (movementType == MovementType::Unrestricted) return off;
    Rect view = viewBounds(), cb = contentBounds();
    // Edges as they would be after a move by delta, so a position can be tested before it is
    // taken. In a view from 0 to 100, content 300 wide starting at 20 gives off.x = -20; starting
    // at -220 it ends at 80 and gives 20.
    float minX = cb.x + delta.x, maxX = cb.xMax() + delta.x, minY = cb.y + delta.y, maxY = cb.yMax() + delta.y;
    if (horizontal) {
        if (cb.width <= view.width) {
            off.x = view.x - minX;  // content that fits rests at the left
        } else if (minX > view.x) {
            off.x = view.x - minX;
        } else if (maxX < view.xMax()) {
            off.x = view.xMax() - maxX;
        }
    }
    if (vertical) {
        if (cb.height <= view.height) {
            off.y = view.yMax() - maxY;  // content that fits rests at the top
        } else if (maxY < view.yMax()) {
            off.y = view.yMax() - maxY;
        } else if (minY > view.y) {
            off.y = view.y - minY;
        }
    }
    return off;
}

float ScrollRect::rubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly with the overshoot and stays below viewSize: 100 past the edge of a
    // 100 view gives (1 - 1/1.55) * 100, about 35.5.
    return (1.0f - 1.0f / ((std::fabs(over) * 0.55f / viewSize) + 1.0f)) * viewSize * Mathf::sign(over);
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->setAnchoredPosition(p);
        onValueChanged(normalizedPosition());
    }
}

Vec2 ScrollRect::localPointer(Vec2 screen) const {
    RectTransform* v = viewport();
    return v ? v->worldToLocal(screen) : screen;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
    (void)e;
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!content_) return;
    dragging_ = true;
    pointerStart_ = localPointer(e.position);
    contentStart_ = content_->anchoredPosition();
}

void ScrollRect::onDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (!dragging_ || !c) return;
    Vec2 delta = localPointer(e.position) - pointerStart_;
    Vec2 pos = contentStart_ + delta;
    // calculateOffset adds its argument to the present bounds, so it gets the step to pos, not pos
    // itself. Adding off puts pos on the edge; elastic then gives back a damped part of the
    // overshoot, while clamped stays on the edge.
    Vec2 off = calculateOffset(pos - c->anchoredPosition());
    pos += off;
    if (movementType == MovementType::Elastic) {
        Rect view = viewBounds();
        if (off.x != 0) pos.x -= rubberDelta(off.x, view.width);
        if (off.y != 0) pos.y -= rubberDelta(off.y, view.height);
    }
    setContentPosition(pos);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    (void)e;
    dragging_ = false;
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v || !c->laidOut() || !v->laidOut()) return;  // nothing to measure before the first layout
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 off = calculateOffset({});
    if (!dragging_ && (off != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? velocity_.x : velocity_.y;
            const float o = axis == 0 ? off.x : off.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // smoothDamp keeps its speed in velocity_ through v, so a glide that crosses the
                // edge runs on into the spring without a jump.
                p = Mathf::smoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, one second
                // leaves 13.5% of the speed, whether it took 30 frames or 60.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // The glide may have carried pos past an edge in this same frame, so it is pulled back
        // before it is applied.
        if (movementType == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
        setContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrev_) {
        Vec2 nv = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the latest speed, a sixth of the way at 60 frames a second, so one uneven
        // frame before release does not decide the throw.
        velocity_ = Vec2::lerp(velocity_, nv, dt * 10);
    }
    // Kept up to date outside drags too, so the first frame of a drag measures from a fresh
    // position.
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect view = viewBounds(), cb = contentBounds();
    Vec2 n;
    // Share of the hidden part that lies beyond the left edge: content 300 wide at -50 in a 100
    // view gives 50 / 200 = 0.25.
    if (cb.width > view.width) n.x = Mathf::clamp01((view.x - cb.x) / (cb.width - view.width));
    if (cb.height > view.height) n.y = Mathf::clamp01((view.y - cb.y) / (cb.height - view.height));
    return n;
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
    setHorizontalNormalizedPosition(n.x);
    setVerticalNormalizedPosition(n.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect view = viewBounds(), cb = contentBounds();
    float hidden = cb.width - view.width;
    float want = view.x - v * hidden;  // the content's left edge
    Vec2 p = c->anchoredPosition();
    p.x += want - cb.x;
    bool h = horizontal;
    // setContentPosition would put a locked axis back where it was, so the axis is unlocked for
    // this one call.
    horizontal = true;
    setContentPosition(p);
    horizontal = h;
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect view = viewBounds(), cb = contentBounds();
    float hidden = cb.height - view.height;
    float want = view.y - v * hidden;
    Vec2 p = c->anchoredPosition();
    p.y += want - cb.y;
    bool vv = vertical;
    vertical = true;
    setContentPosition(p);
    vertical = vv;
}

}  // namespace eng::ui
