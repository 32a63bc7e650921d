/*
 * Plugs the player's screens into the rest of the game by filling in function slots and template
 * tables that other code calls later. The coin shop opener asks ShopGate first, then reuses the
 * ItemView that is already open or creates one, and last picks a redraw or a tab switch. The
 * replay exit opens the shop before it brings up the top bar.
 */
#include "progression/ui/ProgressionScreens.h"

#include "engine/core/Object.h"

#include "core/LM.h"
#include "core/ui/GameHint.h"
#include "core/ui/ScreenLinks.h"
#include "progression/ui/ActivityView.h"
#include "progression/ui/DailyAwardView.h"
#include "progression/ui/ItemView.h"
#include "progression/ui/ShopGate.h"
#include "progression/ui/SkillView.h"
#include "progression/ui/TopMainView.h"
#include "replay/ReplayExits.h"
#include "services/ui/ShowBuyCoinViewCommand.h"

namespace {
void openCoinAndGemTab(bool backToReplayView, bool gemFirst) {
    if (ShopGate::quiet()) return;
    // False lets a running match pass the gate; the match instead narrows the shop to coins and
    // gems below.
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
    // Compared before gemFirst is overwritten. A shop already on the coin tab whose order flips,
    // say from false to true, is redrawn in place; otherwise onSwitchTab does the work.
    const bool reorder = shop->tab == ItemView::COINS_TAB && shop->gemFirst != gemFirst;
    shop->gemFirst = gemFirst;
    if (reorder)
        shop->refreshView();
    else
        shop->onSwitchTab(ItemView::COINS_TAB);
}
}  // namespace

void ProgressionScreens::registerTemplates() {
    TopMainView::registerTemplate();
    ActivityView::registerTemplate();
    DailyAwardView::registerTemplate();
    SkillView::registerTemplate();
    // The replay slot shop short of coins or gems: the shop's coin and gem tab, under the top bar, and
    // back to the replay library when the shop closes.
    ReplayExits::openCoinShop = [](bool gemFirst) {
        ShowBuyCoinViewCommand::excute(true, gemFirst);
        TopMainView::create();
        if (TopMainView* bar = TopMainView::instance.get()) bar->object().setActive(true);
    };
}

void ProgressionScreens::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.coinShop = &openCoinAndGemTab;
    links.showTopBar = [] { TopMainView::create(); };
    links.hideTopBar = [] {
        if (TopMainView* bar = TopMainView::instance.get()) bar->hide();
    };
}
