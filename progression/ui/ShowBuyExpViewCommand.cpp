/*
 * Opens the shop on its boosts or explains with a toast why it cannot, reusing the shop if one is
 * open.
 */
#include "progression/ui/ShowBuyExpViewCommand.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopGate.h"

void ShowBuyExpViewCommand::excute() {
    // Tested before refused(), so no toast appears during a slide even if a blocking screen is
    // open.
    if (ShopGate::quiet()) return;
    if (ShopGate::refused(true)) {
        GameHint::create(LM::getText("addExpDisable"), eng::Color::red());
        return;
    }
    if (ItemView* open = ItemView::instance.get())
        open->onSwitchTab(ItemView::BOOSTS_TAB);
    else
        ItemView::create(ItemView::BOOSTS_TAB, false, true);
}
