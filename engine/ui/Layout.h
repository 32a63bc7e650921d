#pragma once
// Automatic layout: layout groups place their active children in a column,
// a row or a grid; layout elements state sizes; content size fitters size an
// element to what its content asks for. The UI system runs them every frame,
// parents before children, before drawing.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/render/TextLayout.h"

namespace eng::ui {

class RectTransform;

/** Sizes an element states for layout groups (negative: not stated). */
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  ///< the group leaves this child alone
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;  ///< share of spare room (0 or less: none)
};

/** Inner margins of a group, canvas units. */
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/** Base of the layout groups. */
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /** Places (and, when controlling, sizes) the children in the element's rectangle. */
    virtual void arrange(RectTransform& self) = 0;
    /** What the group needs along an axis (0 x, 1 y), canvas units. */
    virtual float preferred(RectTransform& self, int axis) = 0;
    /** The least the group can take along an axis, canvas units. */
    virtual float minimum(RectTransform& self, int axis) { return preferred(self, axis); }
};

/** A column or a row. */
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;   ///< the group sets the children's widths
    bool childControlHeight = false;  ///< the group sets the children's heights
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    void arrange(RectTransform& self) override;
    float preferred(RectTransform& self, int axis) override;
    float minimum(RectTransform& self, int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : axis_(mainAxis) {}
    int axis_;
};

/** Children top to bottom. */
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/** Children left to right. */
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/** Children in cells of one size, row by row from the top left. */
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void arrange(RectTransform& self) override;
    float preferred(RectTransform& self, int axis) override;
    /** Columns and rows for a width (the flexible constraint fits as many columns as the width holds). */
    Vec2 gridSize(RectTransform& self, int children) const;
};

/** Sizes its own element to its content (a layout group or a text). */
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

/** Layout queries. */
struct LayoutUtil {
    /** Preferred size of an element along an axis: its layout element, group, text or image, else its size. */
    static float preferredSize(RectTransform& rt, int axis);
    static float minSize(RectTransform& rt, int axis);
    static float flexibleSize(RectTransform& rt, int axis);
    /** Whether a child takes part in its parent's layout. */
    static bool participates(RectTransform& rt);
};

}  // namespace eng::ui
