/*
 * Opens the item shop on its coins tab after logging the request.
 */
#include "services/ShowBuyCoinViewCommand.h"

#include "core/career/LeagueSession.h"
#include "engine/core/Log.h"
#include "progression/ItemView.h"

void ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    // Testing hasInstance first lets the tab open without a league session.
    if (LeagueSession::hasInstance() && LeagueSession::instance().isSlideUI()) return;
    eng::Log::info(eng::cat("coin and gem shop asked for (back to replays ", backToReplayView, ", gems first ",
                            gemFirst, "): its tab opens, with nothing on sale yet"));
    ItemView::create(ItemView::COINS_TAB, gemFirst, false);
}
