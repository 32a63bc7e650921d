/*
 * Filters the request through ShopGate, then reuses the open shop or creates one, and sets its
 * flags before the tab is drawn again.
 */
#include "services/ui/ShowBuyCoinViewCommand.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopGate.h"

void ShowBuyCoinViewCommand::excute(bool backToReplayView, bool gemFirst) {
    if (ShopGate::quiet()) return;
    if (ShopGate::refused(false)) {
        GameHint::create(LM::getText("addCoinsDisable"), eng::Color::red());
        return;
    }
    ItemView* shop = ItemView::instance.get();
    if (!shop) {
        shop = ItemView::create(ItemView::COINS_TAB, gemFirst, true);
        if (!shop) return;
    }
    shop->isBackToReplayView = backToReplayView;
    if (ShopGate::inMatch()) shop->canOnlyBuyCoinOrGem = true;
    // Compared before gemFirst is overwritten. A shop already on this tab only needs a refresh
    // when the order flips; otherwise the tab is switched to.
    const bool reorder = shop->tab == ItemView::COINS_TAB && shop->gemFirst != gemFirst;
    shop->gemFirst = gemFirst;
    if (reorder)
        shop->refreshView();
    else
        shop->onSwitchTab(ItemView::COINS_TAB);
}
