/*
 * Turns anchors, pivot, anchored position and size delta into a concrete rectangle and a Transform
 * position, and caches the lookups of child rectangles and UI components. Setters store values,
 * some also refreshing the rectangle early; resolve does the full computation from the parent's
 * rectangle, so a parent must be resolved before its children. It remembers the position it wrote,
 * so that a later move of the Transform can be told apart from its own. Corner and hit queries
 * combine the stored rectangle with the Transform's world matrix.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace eng::ui {

RectTransform* RectTransform::of(Object* o) {
    return o ? o->getComponent<RectTransform>() : nullptr;
}

const std::vector<RectTransform*>& RectTransform::childRects() const {
    // Asked several times a frame per element (layout, groups, drawing): children and their components
    // only change with the scene's structure.
    if (childEpoch_ == SceneEpochs::structure) return childRects_;
    childEpoch_ = SceneEpochs::structure;
    const auto& kids = transform().children();
    bool same = kids.size() == childKeys_.size();
    // The keys are compared as bare addresses and are not dereferenced.
    for (size_t i = 0; same && i < kids.size(); ++i) same = childKeys_[i] == kids[i];
    if (same) {
        // A child that had no RectTransform may have got one; one that had may have lost it.
        for (size_t i = 0; i < kids.size(); ++i)
            if (!childRects_[i] || !childRects_[i]->alive()) childRects_[i] = of(&kids[i]->object());
        return childRects_;
    }
    // Keys and rectangles stay parallel, index for index; the shortcut above depends on it.
    childKeys_.assign(kids.begin(), kids.end());
    childRects_.resize(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) childRects_[i] = of(&kids[i]->object());
    return childRects_;
}

const UIParts& RectTransform::parts() const {
    const auto& comps = object().components();
    // The count starts at the largest size_t, so the first call builds the list. Enabling or
    // disabling a component doesn't rebuild it, which is why callers filter through usable().
    if (comps.size() == partsCount_) return parts_;
    partsCount_ = comps.size();
    parts_ = UIParts{};
    for (const auto& c : comps) {
        Component* p = c.get();
        if (!p->alive()) continue;
        // All graphics are collected in component order, while for the other kinds the first one
        // found wins. A Text is a Graphic too and lands in both places.
        if (auto* g = dynamic_cast<Graphic*>(p)) {
            parts_.graphics.push_back(g);
            if (auto* t = dynamic_cast<Text*>(p); t && !parts_.text) parts_.text = t;
        } else if (auto* cv = dynamic_cast<Canvas*>(p); cv && !parts_.canvas) {
            parts_.canvas = cv;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(p); cg && !parts_.group) {
            parts_.group = cg;
        } else if (auto* m = dynamic_cast<RectMask*>(p); m && !parts_.mask) {
            parts_.mask = m;
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(p); lg && !parts_.layout) {
            parts_.layout = lg;
        } else if (auto* f = dynamic_cast<ContentSizeFitter*>(p); f && !parts_.fitter) {
            parts_.fitter = f;
        } else if (auto* le = dynamic_cast<LayoutElement*>(p); le && !parts_.element) {
            parts_.element = le;
        }
    }
    return parts_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // The Transform follows at the next resolve; until then currentLocalPivot() already includes
    // the change.
    anchoredPosition_ = p;
}

void RectTransform::setSizeDelta(Vec2 s) {
    sizeDelta_ = s;
    Vec2 size = rect_.size();
    // On a stretched axis the size also depends on the parent, so the old one stands until
    // resolve.
    if (anchorMin.x == anchorMax.x) size.x = s.x;
    if (anchorMin.y == anchorMax.y) size.y = s.y;
    rect_ = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta_ -= d;
    // Shifting the pivot by its share of the change holds the opposite corner still. With pivot
    // 0.5, position 0 and size 100, moving the offset from -50 to -30 gives size 80 and position
    // 10, and the upper offset stays 50.
    anchoredPosition_ += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vec2{d.x * pivot.x, d.y * pivot.y};
}

void RectTransform::setSize(Vec2 s) {
    Vec2 cur = rect_.size();
    // Size is anchor span plus delta, so the delta changes by the same amount as the size. With
    // span 300 and delta -20, going from 280 to 200 makes the delta -100.
    sizeDelta_ += s - cur;
    rect_ = Rect(-pivot.x * s.x, -pivot.y * s.y, s.x, s.y);
}

void RectTransform::setSizeWithCurrentAnchors(int axis, float size) {
    Vec2 s = rect_.size();
    if (axis == 0)
        s.x = size;
    else
        s.y = size;
    setSize(s);
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The centred pivot shifts by half the difference of the margins. In a parent 200 wide, left
    // 30 and right 10 give width 160 centred at 110, which spans 30 to 190.
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    // A negative x stands for "use the anchor", so anchor (1, 1) puts the element's upper right
    // corner on the parent's.
    pivot = pivotAt.x < 0 ? anchor : pivotAt;
    anchoredPosition_ = position;
    sizeDelta_ = size;
}

void RectTransform::resolve(const Rect& p) {
    Transform& t = transform();
    Vec3 lp = t.localPosition();
    // Someone moved the Transform since the last layout (a tween): follow it.
    if (wroteOnce_ && (lp.x != written_.x || lp.y != written_.y))
        anchoredPosition_ += Vec2{lp.x - written_.x, lp.y - written_.y};
    // The parent's rectangle has its pivot at 0, 0, so p.x is often negative: from -100 with width
    // 200, anchors 0 and 1 land at -100 and 100, and a delta of -40 leaves 160.
    const Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vec2 size{aMax.x - aMin.x + sizeDelta_.x, aMax.y - aMin.y + sizeDelta_.y};
    const Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Vec2 pos = ref + anchoredPosition_;
    rect_ = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    // Depth is kept, and an unchanged position is not written again.
    if (!wroteOnce_ || pos.x != lp.x || pos.y != lp.y) t.setLocalPosition({pos.x, pos.y, lp.z});
    // Has to match what the Transform now holds, or the next pass would add the layout's own move
    // to the anchored position.
    written_ = pos;
    anchoredAtWrite_ = anchoredPosition_;
    wroteOnce_ = true;
}

void RectTransform::setRootRect(Vec2 size) {
    sizeDelta_ = size;
    rect_ = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

void RectTransform::worldCorners(Vec2 out[4]) const {
    const Mat4& m = transform().localToWorldMatrix();
    const Rect& r = rect_;
    const Vec3 c[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec3 w = m.multiplyPoint3x4(c[i]);
        out[i] = {w.x, w.y};
    }
}

Vec2 RectTransform::worldToLocal(Vec2 world) const {
    // The 2D part of the world matrix: x' = a x + c y + tx, y' = b x + d y + ty.
    const Mat4& m = transform().localToWorldMatrix();
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5], tx = m.m[12], ty = m.m[13];
    const float det = a * d - b * c;
    // An element scaled to nothing has no inverse; infinity makes containsWorldPoint fail.
    if (std::fabs(det) < 1e-12f) return {Mathf::Infinity, Mathf::Infinity};
    const float x = world.x - tx, y = world.y - ty;
    return {(d * x - c * y) / det, (-b * x + a * y) / det};
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    // Testing in local space handles rotated and scaled elements. Edges count as inside.
    Vec2 l = worldToLocal(world);
    return l.x >= rect_.x && l.x <= rect_.xMax() && l.y >= rect_.y && l.y <= rect_.yMax();
}

}  // namespace eng::ui
