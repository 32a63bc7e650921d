#pragma once
// A view under the item shop: it hears when the shop opens over it and when
// the shop goes (LeagueSession::onItemViewShow and onItemViewHide), for as
// long as the view lives.

#include "engine/core/Component.h"

#include <functional>

/** The shop's two notifications, taken for one view (on its object) and dropped with it. */
class ItemViewWatch : public eng::Component {
public:
    /** Subscribes a view's handlers now; they are dropped when the view or this component goes. */
    static ItemViewWatch* watch(eng::Component& view, std::function<void()> onShow, std::function<void()> onHide);
    void onDestroy() override;

private:
    int show_ = 0, hide_ = 0;
};
