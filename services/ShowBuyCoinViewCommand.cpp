#include "services/ShowBuyCoinViewCommand.h"

#include "core/career/LeagueSession.h"
#include "progression/ItemView.h"

void ShowBuyCoinViewCommand::excute(bool, bool gemFirst) {
    if (LeagueSession::hasInstance() && LeagueSession::instance().isSlideUI()) return;
    ItemView::create(ItemView::COINS_TAB, gemFirst, false);
}
