/*
 * Ties a pair of shop handlers to a view by adding a component to the view's object, which keeps
 * the two subscription ids and removes them when it is destroyed.
 */
#include "core/career/ItemViewWatch.h"

#include "engine/core/Object.h"

#include "core/career/LeagueSession.h"

ItemViewWatch* ItemViewWatch::watch(eng::Component& view, std::function<void()> onShow, std::function<void()> onHide) {
    auto* w = view.object().addComponent<ItemViewWatch>();
    LeagueSession& s = LeagueSession::instance();
    // The LifeRef binds the handler to the view itself, while the returned id lets onDestroy
    // remove it when this component goes first.
    w->show_ = s.onItemViewShow.add(std::move(onShow), eng::LifeRef(&view));
    w->hide_ = s.onItemViewHide.add(std::move(onHide), eng::LifeRef(&view));
    return w;
}

void ItemViewWatch::onDestroy() {
    // Without this test instance() would create a new session during teardown just to unsubscribe
    // from it.
    if (!LeagueSession::hasInstance()) return;
    LeagueSession::instance().onItemViewShow.remove(show_);
    LeagueSession::instance().onItemViewHide.remove(hide_);
}
