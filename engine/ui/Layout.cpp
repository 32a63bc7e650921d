/*
 * Measures and places the children of rows, columns and grids. The size queries look at an
 * element's stated sizes first, then its own layout group, then its text, so asking a nested group
 * recurses down the tree. An arrange call reads the group's rectangle, works out a size and
 * position per child, and writes them through one helper that pins the child to the parent's top
 * left corner. That write updates the child's size at once, so parents have to be arranged before
 * their children: a nested group then divides up its new size.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

namespace {

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Collects the children a group works on, in child order. Measuring and arranging both go through
// here, so they agree on which children count. A null entry is a child without a RectTransform.
std::vector<RectTransform*> layoutChildren(RectTransform& self) {
    std::vector<RectTransform*> out;
    for (RectTransform* rt : self.childRects()) {
        if (!rt || !rt->object().activeSelf() || !rt->object().alive()) continue;
        if (LayoutUtil::participates(*rt)) out.push_back(rt);
    }
    return out;
}

/** Alignment factors of an anchor: x 0 left .. 1 right, y 0 top .. 1 bottom. */
Vec2 alignFactor(TextAnchor a) {
    // Relies on the enumerators running row by row, three to a row: value 5 gives x = 1 and y =
    // 0.5, the right end of the middle row.
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

/** Puts a child at a position (x from the left, y from the top of the parent's inner origin) with a size. */
void setChild(RectTransform& c, float x, float yFromTop, float w, float h) {
    // The anchors have to meet before the size is set, because setSizeDelta updates the rectangle
    // at once just on axes where they do.
    c.anchorMin = c.anchorMax = {0, 1};
    c.setSizeDelta({w, h});
    // Anchored positions refer to the pivot and grow upwards, hence the pivot offset and the minus
    // sign. With pivot 0.5, x = 20 and w = 100 give 70; yFromTop = 10 and h = 40 give -30.
    c.setAnchoredPosition({x + c.pivot.x * w, -(yFromTop + (1 - c.pivot.y) * h)});
}

}  // namespace

bool LayoutUtil::participates(RectTransform& rt) {
    // A disabled LayoutElement counts as absent, so its ignoreLayout has no effect.
    LayoutElement* le = usable(rt.parts().element);
    return !(le && le->ignoreLayout);
}

float LayoutUtil::preferredSize(RectTransform& rt, int axis) {
    const UIParts& p = rt.parts();
    if (LayoutElement* le = usable(p.element)) {
        float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
        // Zero is a stated size; a negative value falls through to the next source.
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = usable(p.layout)) return g->preferred(rt, axis);
    if (Text* t = usable(p.text)) return axisOf(t->preferredSize(), axis);
    return axisOf(rt.size(), axis);
}

float LayoutUtil::minSize(RectTransform& rt, int axis) {
    const UIParts& p = rt.parts();
    if (LayoutElement* le = usable(p.element)) {
        float v = axis == 0 ? le->minWidth : le->minHeight;
        if (v >= 0) return v;
    }
    if (LayoutGroup* g = usable(p.layout)) return g->minimum(rt, axis);
    // Text can be squeezed to no width, but it holds on to its full height.
    if (Text* t = usable(p.text); t && axis == 1) return t->preferredSize().y;
    return 0;
}

float LayoutUtil::flexibleSize(RectTransform& rt, int axis) {
    // An unstated flexible size is -1; clamping it to 0 keeps it from reducing a group's flex
    // total.
    if (LayoutElement* le = usable(rt.parts().element))
        return std::max(0.0f, axis == 0 ? le->flexibleWidth : le->flexibleHeight);
    return 0;
}

// ---- Column and row

float LinearLayoutGroup::preferred(RectTransform& self, int axis) {
    auto kids = layoutChildren(self);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    float v = 0;
    // Along the main axis the children add up with gaps between them; across it the largest one
    // decides. Three children of 50 with spacing 10 and padding 5 + 5 need 180 along the main axis
    // and 60 across.
    if (axis == axis_) {
        for (RectTransform* c : kids) v += LayoutUtil::preferredSize(*c, axis);
        // The count is unsigned, so subtracting 1 for an empty group would wrap to a huge number.
        if (!kids.empty()) v += spacing * static_cast<float>(kids.size() - 1);
    } else {
        for (RectTransform* c : kids) v = std::max(v, LayoutUtil::preferredSize(*c, axis));
    }
    return pad + v;
}

float LinearLayoutGroup::minimum(RectTransform& self, int axis) {
    auto kids = layoutChildren(self);
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool ctrl = axis == 0 ? childControlWidth : childControlHeight;
    float v = 0;
    for (RectTransform* c : kids) {
        // A child whose size the group doesn't control can't be shrunk, so its present size is its
        // minimum.
        float m = ctrl ? LayoutUtil::minSize(*c, axis) : axisOf(c->size(), axis);
        v = axis == axis_ ? v + m : std::max(v, m);
    }
    if (axis == axis_ && !kids.empty()) v += spacing * static_cast<float>(kids.size() - 1);
    return pad + v;
}

// Works in three passes: measure the children along the main axis, deal with the spare or lacking
// room, then place them one after another. The cross axis is settled per child in the last pass.
void LinearLayoutGroup::arrange(RectTransform& self) {
    auto kids = layoutChildren(self);
    // Reverses this local list; the child order in the scene stays as it is.
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const Vec2 size = self.size();
    const float innerW = size.x - padding.left - padding.right, innerH = size.y - padding.top - padding.bottom;
    const int cross = 1 - axis_;
    const float innerMain = axis_ == 0 ? innerW : innerH, innerCross = axis_ == 0 ? innerH : innerW;
    const bool ctrlMain = axis_ == 0 ? childControlWidth : childControlHeight;
    const bool ctrlCross = axis_ == 0 ? childControlHeight : childControlWidth;
    const bool expandMain = axis_ == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = axis_ == 0 ? childForceExpandHeight : childForceExpandWidth;
    std::vector<float> mainSize(kids.size()), flex(kids.size(), 0);
    float sum = 0, totalFlex = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform& c = *kids[i];
        mainSize[i] = ctrlMain ? LayoutUtil::preferredSize(c, axis_) : axisOf(c.size(), axis_);
        // Force expand gives each child a weight of at least 1, while a larger flexible size still
        // earns a larger share.
        if (ctrlMain || expandMain) flex[i] = std::max(LayoutUtil::flexibleSize(c, axis_), expandMain ? 1.0f : 0.0f);
        sum += mainSize[i];
        totalFlex += flex[i];
    }
    if (!kids.empty()) sum += spacing * static_cast<float>(kids.size() - 1);
    float spare = innerMain - sum;
    float start = 0;
    const Vec2 af = alignFactor(childAlignment);
    const float mainAlign = axis_ == 0 ? af.x : af.y, crossAlign = axis_ == 0 ? af.y : af.x;
    if (spare < 0 && ctrlMain) {
        // Too little room: controlled children shrink from their preferred towards their least sizes.
        float shrinkable = 0;
        std::vector<float> mins(kids.size());
        for (size_t i = 0; i < kids.size(); ++i) {
            // Capping the minimum at the preferred size keeps a child whose minimum is larger from
            // growing here.
            mins[i] = std::min(mainSize[i], LayoutUtil::minSize(*kids[i], axis_));
            shrinkable += mainSize[i] - mins[i];
        }
        // The same fraction of each child's slack is taken. With room 200, preferred 150 and 100,
        // and minimums 50 and 100, 50 is lacking and 100 can shrink, so k = 0.5 and both end at
        // 100. At k = 1 all are at their minimums and whatever is still lacking runs past the end.
        const float k = shrinkable > 0 ? std::min(1.0f, -spare / shrinkable) : 0.0f;
        for (size_t i = 0; i < kids.size(); ++i) mainSize[i] -= (mainSize[i] - mins[i]) * k;
        spare = 0;
    } else if (spare > 0 && totalFlex > 0 && ctrlMain) {
        // Spare room of 60 with weights 1 and 2 adds 20 and 40, which fills the group and leaves
        // nothing to align.
        for (size_t i = 0; i < kids.size(); ++i) mainSize[i] += spare * flex[i] / totalFlex;
    } else if (spare > 0 && !(expandMain && totalFlex > 0)) {
        // Nothing takes up the spare room, so the row or column moves as one block.
        start = spare * mainAlign;
    }
    float pos = start;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform& c = *kids[i];
        float crossSize;
        if (ctrlCross) {
            float pref = LayoutUtil::preferredSize(c, cross), mn = LayoutUtil::minSize(c, cross);
            bool flexible = expandCross || LayoutUtil::flexibleSize(c, cross) > 0;
            // The minimum wins over the available room: with 80 inside, preferred 120 and minimum
            // 100, the child gets 100 and sticks out.
            crossSize = std::max(mn, flexible ? innerCross : std::min(innerCross, pref));
        } else {
            crossSize = axisOf(c.size(), cross);
        }
        const float crossPos = (innerCross - crossSize) * crossAlign;
        float slot = mainSize[i];
        float itemMain = slot;
        float offsetInSlot = 0;
        if (!ctrlMain && expandMain && spare > 0 && totalFlex > 0) {
            // Sizes are not controlled here, so the slots grow instead, equally and regardless of
            // flex weights. Spare room of 60 over three children widens each slot by 20, and a
            // centred child sits 10 into its slot.
            slot = axisOf(c.size(), axis_) + spare / static_cast<float>(kids.size());
            offsetInSlot = (slot - itemMain) * mainAlign;
        }
        if (axis_ == 0)
            setChild(c, padding.left + pos + offsetInSlot, padding.top + crossPos, itemMain, crossSize);
        else
            setChild(c, padding.left + crossPos, padding.top + pos + offsetInSlot, crossSize, itemMain);
        pos += slot + spacing;
    }
}

// ---- Grid

Vec2 GridLayoutGroup::gridSize(RectTransform& self, int n) const {
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        // At least one column, since the count is a divisor here and in arrange. The row count
        // rounds up: 7 children in 3 columns take 3 rows.
        cols = std::max(1, constraintCount);
        rows = std::max(1, (n + cols - 1) / cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = std::max(1, (n + rows - 1) / rows);
    } else {
        float inner = self.size().x - padding.left - padding.right;
        // The last column needs no gap after it, so one spacing is added before dividing: 320 with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from
        // losing a column on an exact fit.
        cols = std::max(1, static_cast<int>(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
        rows = std::max(1, (n + cols - 1) / cols);
    }
    return {static_cast<float>(cols), static_cast<float>(rows)};
}

float GridLayoutGroup::preferred(RectTransform& self, int axis) {
    const int n = static_cast<int>(layoutChildren(self).size());
    // With the flexible constraint the columns come from the present width, so the preferred
    // height is right once the width is settled. An empty grid still asks for one cell.
    Vec2 g = gridSize(self, n);
    if (axis == 0) return padding.left + padding.right + g.x * cellSize.x + std::max(0.0f, g.x - 1) * spacing.x;
    return padding.top + padding.bottom + g.y * cellSize.y + std::max(0.0f, g.y - 1) * spacing.y;
}

void GridLayoutGroup::arrange(RectTransform& self) {
    auto kids = layoutChildren(self);
    Vec2 g = gridSize(self, static_cast<int>(kids.size()));
    const int cols = static_cast<int>(g.x);
    // A single part-filled row is aligned by the cells it really has, not by the columns that
    // would fit.
    const int usedCols = std::min(cols, static_cast<int>(kids.size()));
    const float blockW =
        static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(0, usedCols - 1)) * spacing.x;
    const float blockH = g.y * cellSize.y + std::max(0.0f, g.y - 1) * spacing.y;
    const Vec2 size = self.size();
    const Vec2 af = alignFactor(childAlignment);
    // A block larger than the room starts at the padding edge whatever the alignment, and
    // overflows right and down.
    const float x0 = padding.left + std::max(0.0f, size.x - padding.left - padding.right - blockW) * af.x;
    const float y0 = padding.top + std::max(0.0f, size.y - padding.top - padding.bottom - blockH) * af.y;
    for (size_t i = 0; i < kids.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        setChild(*kids[i], x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
                 y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

}  // namespace eng::ui
