/*
 * Keeps one row object per data item among the children of its own object. A rebuild turns the old
 * rows into a pool, and createRender() draws on that pool before it instantiates a template. The
 * insert methods skip the rebuild: they extend the data and add the matching rows directly. Both
 * routes end in adjustSibling(), because adding rows displaces the pinned children.
 */
#include "core/ui/SimpleVList.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

#include "core/ui/ARender.h"

using eng::Object;

namespace {
/** The row component of a child, or null (headers, footers). */
ARender* rowOf(Object* o) {
    return o ? o->getComponent<ARender>() : nullptr;
}
std::vector<Object*> childrenOf(const Object& o) {
    // A copy of the child list, so callers can destroy or reorder children while they walk it.
    std::vector<Object*> out;
    for (eng::Transform* t : o.transform().children()) out.push_back(&t->object());
    return out;
}
}  // namespace

void SimpleVList::awake() {
    if (clearRendersWhenAwake)
        for (Object* c : childrenOf(object()))
            if (rowOf(c)) Object::destroy(c);
    onInit();
}

void SimpleVList::setDataProvider(DataProvider d) {
    _dataProvider = std::move(d);
    // Only a mark is set, so several calls within one frame cost a single rebuild, with the last
    // data given.
    _needRefreshView = true;
}

void SimpleVList::lateUpdate() {
    if (!_needRefreshView) return;
    // Cleared before the rebuild: if a row's setData() replaces the data again, the new mark
    // survives for the next pass.
    _needRefreshView = false;
    refreshView();
}

std::string SimpleVList::getRenderPrefab(const std::any& item) const {
    (void)item;
    return renderPrefab;
}

void SimpleVList::refreshView() {
    // Rows are about to change items, so the old selection would point at a row showing something
    // else.
    _selectedRender.reset();
    for (Object* c : childrenOf(object())) {
        ARender* r = rowOf(c);
        if (!r) continue;
        if (!reuseRenders) {
            Object::destroy(c);
            continue;
        }
        if (!r->enabled()) continue;  // a row whose component is off stays as it is
        c->setActive(false);
        bool pooled = false;
        // Pooled rows remain children of the list and are met again at the next rebuild. Without
        // this check a row could enter the pool twice and be handed to two items.
        for (auto& w : _reuseRenderList)
            if (w.get() == c) pooled = true;
        if (!pooled) _reuseRenderList.emplace_back(c);
    }
    if (_dataProvider) {
        for (size_t i = 0; i < _dataProvider->size(); ++i) {
            Object* row = createRender((*_dataProvider)[i], static_cast<int>(i));
            if (!row) continue;
            // createRender() can be overridden, so the order is set here whatever the override
            // does.
            if (ARender* r = rowOf(row)) r->renderOrder = static_cast<int32_t>(i);
            // The pool is emptied from its back, so old rows A, B, C serve items 0, 1, 2 as C, B,
            // A. Moving each one last puts the children in item order again.
            row->transform().setAsLastSibling();
        }
    }
    adjustSibling();
}

Object* SimpleVList::createRender(const std::any& item, int index) {
    Object* row = nullptr;
    if (!_reuseRenderList.empty()) {
        Object* last = _reuseRenderList.back().get();
        if (!last || !rowOf(last)) {
            _reuseRenderList.pop_back();  // gone or no longer a row: dropped, and no row taken this time
        } else {
            _reuseRenderList.pop_back();
            last->setActive(true);
            row = last;
        }
    }
    if (!row) {
        row = eng::Templates::instantiate(getRenderPrefab(item), &object());
        if (!row) {
            eng::Log::warn("SimpleVList: no row template " + getRenderPrefab(item));
            return nullptr;
        }
    }
    if (ARender* r = rowOf(row)) {
        // The order goes in before the data, so setData() can already rely on it.
        r->renderOrder = index;
        r->setData(item);
    }
    return row;
}

void SimpleVList::insertLast(const std::vector<std::any>& items) {
    if (!_dataProvider) _dataProvider = std::make_shared<std::vector<std::any>>();
    // The items are added to the provider itself, so other holders of the same data see them too.
    _dataProvider->insert(_dataProvider->end(), items.begin(), items.end());
    for (const std::any& item : items)
        if (Object* row = createRender(item, 0)) row->transform().setAsLastSibling();
    adjustSibling();
}

void SimpleVList::insertFirst(const std::vector<std::any>& items) {
    if (!_dataProvider) _dataProvider = std::make_shared<std::vector<std::any>>();
    _dataProvider->insert(_dataProvider->begin(), items.begin(), items.end());
    // Ascending indices keep the items in their given order. With a pinned header H and a row A,
    // inserting X and Y gives X, Y, H, A, and adjustSibling() then brings H back to the front.
    for (size_t i = 0; i < items.size(); ++i)
        if (Object* row = createRender(items[i], 0)) row->transform().setSiblingIndex(static_cast<int>(i));
    adjustSibling();
}

void SimpleVList::addData(std::any item, bool atEnd) {
    std::vector<std::any> one{std::move(item)};
    if (atEnd)
        insertLast(one);
    else
        insertFirst(one);
}

void SimpleVList::adjustSibling() {
    eng::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Object& c = t.child(i)->object();
        if (KeepRenderSibling* k = c.getComponent<KeepRenderSibling>()) {
            if (k->keepInFirst)
                c.transform().setAsFirstSibling();
            else
                c.transform().setAsLastSibling();
        }
    }
}

void SimpleVList::refreshSelectedRender(Object* row) {
    for (Object* c : childrenOf(object())) {
        // Inactive children include the pooled rows, which are told nothing about the selection.
        if (!c->activeSelf()) continue;
        ARender* r = rowOf(c);
        if (!r) continue;
        if (c == row) {
            r->onSelect();
            _selectedRender = c;
        } else {
            r->onDisSelect();
        }
    }
    if (onSelectRenderHandler && _selectedRender) onSelectRenderHandler(_selectedRender.get());
}

int SimpleVList::getRenderNum() const {
    int n = 0;
    for (Object* c : childrenOf(object()))
        if (c->activeSelf() && rowOf(c)) ++n;
    return n;
}

Object* SimpleVList::getRender(int position) const {
    const auto kids = childrenOf(object());
    // The position counts all children, not just rows, and the search runs on to the first active
    // row. With a header, a pooled row and an active row, positions 0, 1 and 2 all give the active
    // one; a negative position counts as 0.
    for (int i = std::max(0, position); i < static_cast<int>(kids.size()); ++i)
        if (kids[static_cast<size_t>(i)]->activeSelf() && rowOf(kids[static_cast<size_t>(i)]))
            return kids[static_cast<size_t>(i)];
    return nullptr;
}

eng::Vec2 SimpleVList::getRenderSize() const {
    ARender* r = object().getComponentInChildren<ARender>(true);
    // An empty list, or a first find that is not active, gives a zero size.
    if (!r || !r->object().activeInHierarchy()) return {};
    auto* rt = r->getComponent<eng::ui::RectTransform>();
    return rt ? rt->size() : eng::Vec2{};
}

eng::Vec2 SimpleVList::getRenderSize(int position) const {
    Object* o = getRender(position);
    auto* rt = o ? o->getComponent<eng::ui::RectTransform>() : nullptr;
    return rt ? rt->size() : eng::Vec2{};
}

eng::Vec2 SimpleVList::getRenderPos(int position) const {
    Object* o = getRender(position);
    auto* rt = o ? o->getComponent<eng::ui::RectTransform>() : nullptr;
    return rt ? rt->offsetMin() : eng::Vec2{};
}
