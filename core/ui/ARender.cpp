/*
 * Pairs a row with its item: setData stores the item and raises a flag, and the next update turns
 * that flag into one refreshView, however many times the data changed in between. Clicks go to
 * onClickRender first and to the parent list's selection second.
 */
#include "core/ui/ARender.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include "core/ui/SimpleVList.h"

void ARender::setData(std::any d) {
    _data = std::move(d);
    _needRefreshView = true;
    onSetData();
}

void ARender::refreshView() {
    _needRefreshView = false;
}

void ARender::onClickRender() {
    eng::Log::info("Render Click");
}

void ARender::update() {
    if (!_needRefreshView) return;
    // Cleared before the call, so a setData made inside an override's refreshView can mark another
    // refresh.
    _needRefreshView = false;
    refreshView();
}

void ARender::onPointerClick(eng::ui::PointerEventData& e) {
    (void)e;
    if (!canClick) return;
    // onClickRender may destroy this row, so its members are read again only while the weak handle
    // still holds.
    eng::Weak<ARender> self(this);
    onClickRender();
    if (!self || !needUpdateSelectRender) return;
    if (eng::Object* p = object().parent())
        if (SimpleVList* list = p->getComponent<SimpleVList>()) list->refreshSelectedRender(&object());
}

void ARender::onPointerDown(eng::ui::PointerEventData& e) {
    (void)e;
    onMouseDown();
}

void ARender::onPointerUp(eng::ui::PointerEventData& e) {
    (void)e;
    onMouseUp();
}
