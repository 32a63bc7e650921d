#pragma once
// A list of one row per item of its data. Replacing the data marks a
// rebuild, which runs once, after the frame's updates, reusing the rows of
// the previous build (a pool of inactive rows, last in first out). Headers
// and footers (children without a row component) are never touched; with
// KeepRenderSibling they stay first or last.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include "core/DataProviderUtil.h"

#include <functional>
#include <string>

namespace eng {
class Object;
}
class ARender;

/** Pins a non-row child of a list to the first (or last) place. */
class KeepRenderSibling : public eng::Component {
public:
    bool keepInFirst = true;
};

/** The list (on the object whose children are the rows). */
class SimpleVList : public eng::Component {
public:
    std::string renderPrefab;  ///< template path of the rows
    bool _needRefreshView = false;
    bool reuseRenders = true;
    bool clearRendersWhenAwake = true;
    std::function<void(eng::Object*)> onSelectRenderHandler;

    const DataProvider& dataProvider() const { return _dataProvider; }
    /** Stores the items and marks a rebuild (run once, after this frame's updates). */
    void setDataProvider(DataProvider d);
    /** Adds one item at the end (or the start) without a rebuild. */
    void addData(std::any item, bool atEnd);
    void insertLast(const std::vector<std::any>& items);
    void insertFirst(const std::vector<std::any>& items);

    void refreshSelectedRender(eng::Object* row);
    eng::Object* getSelectedRender() const { return _selectedRender.get(); }

    // Measurements.
    int getRenderNum() const;
    eng::Object* getRender(int position) const;
    eng::Vec2 getRenderSize() const;
    eng::Vec2 getRenderSize(int position) const;
    eng::Vec2 getRenderPos(int position) const;

    /** Rebuilds now (the frame's late pass does this when marked). */
    void refreshView();
    /** The pool of recycled rows. */
    const std::vector<eng::Weak<eng::Object>>& reusePool() const { return _reuseRenderList; }

    virtual void onInit() {}
    virtual std::string getRenderPrefab(const std::any& item) const;
    virtual eng::Object* createRender(const std::any& item, int index);

    void awake() override;
    void lateUpdate() override;

protected:
    void adjustSibling();
    DataProvider _dataProvider;
    eng::Weak<eng::Object> _selectedRender;
    std::vector<eng::Weak<eng::Object>> _reuseRenderList;
};
