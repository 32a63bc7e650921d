/*
 * Turns pages by moving a scroll view's content so that the chosen page sits in the middle. A
 * drag's start and end are compared to pick a page, moveToDex turns that page into a target
 * offset, and update eases the content towards it frame by frame. _needDamp tells whether that
 * easing is active; dragging and jumping switch it off. Page numbers count only active rows that
 * carry an ARender.
 */
#include "core/ui/ViewFlipper.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include "core/sound/SoundManager.h"
#include "core/ui/ARender.h"
#include "core/ui/SimpleVList.h"

#include <cmath>

using namespace eng;
using namespace eng::ui;

void ViewFlipper::start() {
    _scrollRect = getComponent<ScrollRect>();
}

SimpleVList* ViewFlipper::list() const {
    ScrollRect* s = _scrollRect.get();
    // Covers calls made before start has filled the handle.
    if (!s) s = getComponent<ScrollRect>();
    RectTransform* c = s ? s->content() : nullptr;
    return c ? c->getComponent<SimpleVList>() : nullptr;
}

void ViewFlipper::onBeginDrag(PointerEventData& e) {
    // Stops the easing, which would otherwise pull the content against the finger.
    _needDamp = false;
    _startTime = Time::time();
    _startPos = e.pressPosition;  // where the finger went down, so the drag threshold does not eat the swipe
}

int ViewFlipper::nearestPage() const {
    SimpleVList* l = list();
    Object* ref = center.get();
    // With no list or reference object there is nothing to measure, so the current page stands.
    if (!l || !ref) return _currentRenderDex;
    // Each object's local position put through its own local-to-world transform.
    auto point = [](Object& o) {
        return o.transform().localToWorldMatrix().multiplyPoint3x4(o.transform().localPosition());
    };
    const float cx = point(*ref).x;
    int best = _currentRenderDex;
    float bestDist = Mathf::Infinity;
    for (int i = 0, n = l->getRenderNum(); i < n; ++i) {
        // The i-th page: the i-th active row.
        int seen = 0;
        Object* page = nullptr;
        for (Transform* t : l->transform().children()) {
            Object& o = t->object();
            if (!o.activeSelf() || !o.getComponent<ARender>()) continue;
            if (seen++ == i) {
                page = &o;
                break;
            }
        }
        Object* pc = page ? page->find("center") : nullptr;
        // A page without a "center" child cannot be measured and is passed over; if none has one,
        // the current page is kept.
        if (!pc) continue;
        float d = std::fabs(point(*pc).x - cx);
        if (d < bestDist) {  // ties keep the earlier page
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void ViewFlipper::onEndDrag(PointerEventData& e) {
    SimpleVList* l = list();
    if (!l || l->getRenderNum() == 0) return;
    int index = nearestPage();
    // A quick swipe overrides the nearest page. On page 2, going from x 300 to 250 in under 0.35 s
    // passes the 20 pixel limit (250 < 280) and selects page 3. The result may be one past either
    // end; moveToDex clamps it.
    if (Time::time() - _startTime < SWIPE_SECONDS) {
        if (e.position.x < _startPos.x - SWIPE_PIXELS)
            index = _currentRenderDex + 1;
        else if (e.position.x > _startPos.x + SWIPE_PIXELS)
            index = _currentRenderDex - 1;
    }
    moveToDex(index, false);
}

void ViewFlipper::moveToDex(int i, bool jump) {
    SoundManager::playSound(&SoundManager::slide, 0.1f, 1, 5);
    SimpleVList* l = list();
    ScrollRect* s = _scrollRect.get();
    if (!s) s = getComponent<ScrollRect>();
    if (!l || !s || !s->content()) return;
    const int pages = l->getRenderNum();
    if (pages == 0) return;
    i = Mathf::clamp(i, 0, pages - 1);
    RectTransform* content = s->content();
    // For a view 600 wide, a page 500 wide and a row position of 1000, the offset is 300 - 250 -
    // 1000 = -950.
    const float viewW = s->viewBounds().width;
    const float pageW = l->getRenderSize(i).x;
    // The content offset that puts page i's middle at the view's middle.
    const float x = pages > 1 ? viewW * 0.5f - pageW * 0.5f - l->getRenderPos(i).x : 0.0f;
    _targetPos = {x, content->offsetMin().y};
    // Leftover scroll momentum would compete with the easing in update.
    s->stopMovement();
    _needDamp = true;
    _currentRenderDex = i;
    if (jump) {
        // Spreads the pages evenly over 0 to 1: page 2 of 5 (counted from 0) gives 0.5. A single
        // page would divide by zero, so it takes 0.
        s->setHorizontalNormalizedPosition(pages > 1 ? static_cast<float>(i) / static_cast<float>(pages - 1) : 0.0f);
        _needDamp = false;
        s->stopMovement();
    }
}

void ViewFlipper::update() {
    if (!_needDamp) return;
    ScrollRect* s = _scrollRect.get();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) return;
    Vec2 cur = content->offsetMin();
    // Covers a share of the remaining distance each frame: at 60 frames per second about a sixth,
    // so 120 units left become 100.
    Vec2 next = Vec2::lerp(cur, _targetPos, Time::deltaTime() * DAMP_RATE);
    // Easing by shares only creeps closer, so the last unit is closed in one step and the easing
    // ends.
    if (std::fabs(next.x - _targetPos.x) < 1.0f) {
        next = _targetPos;
        _needDamp = false;
    }
    // Move the content (its size stays): shift the anchored position by the offset's change.
    content->setAnchoredPosition(content->anchoredPosition() + (next - cur));
}
