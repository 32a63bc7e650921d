#pragma once
// A list row. Every row class derives from ARender: setting its data marks
// it for a refresh (once, in the next per-frame pass), a click reaches
// onClickRender and, for rows that take part in the list's selection,
// selects the row.

#include "engine/core/Component.h"
#include "engine/ui/Events.h"

#include <any>
#include <cstdint>

/** Base of every list row. */
class ARender : public eng::Component,
                public eng::ui::PointerClickHandler,
                public eng::ui::PointerDownHandler,
                public eng::ui::PointerUpHandler {
public:
    bool _needRefreshView = false;
    bool clickEffect = false;             ///< set on templates; no behaviour
    int32_t renderOrder = 0;              ///< index of the row's item in the list's data
    bool needUpdateSelectRender = false;  ///< a click updates the list's selection
    bool canClick = true;                 ///< clicks reach onClickRender

    const std::any& data() const { return _data; }
    /** Stores the item, marks a refresh and calls onSetData at once. */
    void setData(std::any d);
    /** The item as T, or null when it holds something else. */
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&_data);
    }

    void onPointerClick(eng::ui::PointerEventData& e) override;
    void onPointerDown(eng::ui::PointerEventData& e) override;
    void onPointerUp(eng::ui::PointerEventData& e) override;
    virtual void onSetData() {}
    /** Shows data; the base only clears the pending mark. */
    virtual void refreshView();
    virtual void onClickRender();
    virtual void onSelect() {}
    virtual void onDisSelect() {}
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}

    void update() override;

protected:
    std::any _data;
};
