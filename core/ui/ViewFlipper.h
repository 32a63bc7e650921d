#pragma once
// Swipeable pages: a horizontal scroll view whose content is a list with one
// row per page. A quick swipe turns one page; a slow drag snaps to the page
// nearest the view's centre.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/ui/Events.h"

namespace eng {
class Object;
}
namespace eng::ui {
class ScrollRect;
}
class SimpleVList;

/** Turns pages of a horizontal list (on the scroll view). */
class ViewFlipper : public eng::Component, public eng::ui::DragHandler {
public:
    eng::Weak<eng::ui::ScrollRect> _scrollRect;
    int _currentRenderDex = 0;
    eng::Vec2 _startPos;
    bool _needDamp = false;
    eng::Vec2 _targetPos;
    float _startTime = 0;
    eng::Weak<eng::Object> center;  ///< reference object in the middle of the view

    static constexpr float SWIPE_SECONDS = 0.35f;  ///< a drag shorter than this is a swipe
    static constexpr float SWIPE_PIXELS = 20.0f;   ///< a swipe moves the pointer more than this
    static constexpr float DAMP_RATE = 10.0f;      ///< per second, the share of the way the pages move

    int currentRenderDex() const { return _currentRenderDex; }
    /** Jumps to a page at once. */
    void setCurrentRenderDex(int i) { moveToDex(i, true); }
    void moveToDex(int index, bool jump);
    /** The page list (on the scroll view's content), or null. */
    SimpleVList* list() const;
    void onClick() {}

    void onBeginDrag(eng::ui::PointerEventData& e) override;
    void onDrag(eng::ui::PointerEventData& e) override { (void)e; }
    void onEndDrag(eng::ui::PointerEventData& e) override;
    void start() override;
    void update() override;

private:
    int nearestPage() const;
};
