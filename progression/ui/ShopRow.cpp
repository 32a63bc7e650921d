/*
 * Runs a purchase from the tap to the redraw, with the item and its rule supplied by the derived
 * row. onClickBuy() picks the way of paying; coins and gems meet in buyWith(), while the store
 * answers later through a callback.
 */
#include "progression/ui/ShopRow.h"

#include "engine/core/Handle.h"

#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "progression/ui/ShopKit.h"
#include "services/ui/PurchaseStore.h"

void ShopRow::onClickBuy() {
    if (BackgroundSaver::busy()) return;
    const std::optional<Goods> g = goods();
    // goods() comes first because mayBuy() may open a prompt, which makes no sense for a row with
    // nothing to sell.
    if (!g || !mayBuy()) return;
    switch (ShopPurchase::payment(g->coins, g->gems)) {
        case ShopPurchase::Payment::Coins:
            buyByCoins();
            break;
        case ShopPurchase::Payment::Gems:
            buyByGems();
            break;
        case ShopPurchase::Payment::Store:
            buyByCash();
            break;
    }
    SoundManager::playSound(&SoundManager::btnClickSound);
}

void ShopRow::buyByCoins() {
    buyWith(false);
}

void ShopRow::buyByGems() {
    buyWith(true);
}

void ShopRow::buyWith(bool gems) {
    // Tested again here because buyByCoins() and buyByGems() are public and can be called without
    // onClickBuy().
    if (BackgroundSaver::busy()) return;
    const std::optional<Goods> g = goods();
    const auto& c = CookieForLeague::currentLeagueData();
    if (!g || !c) return;
    const ShopPurchase::Result r = pay(*c, gems);
    if (!r.bought()) {
        ShopKit::tooFew(gems);
        return;
    }
    // The save comes before the notices, so listeners and the sound follow a purchase that has
    // been handed to the saver.
    CookieForLeague::saveCurrentLeague();
    if (r.itemAdded) LeagueSession::instance().onItemAdd();
    ShopKit::bought(gems, g->id, g->name);
    statusChanged();
}

void ShopRow::buyByCash() {
    const std::optional<Goods> g = goods();
    if (!g) return;
    // The store may answer after the row is gone, so the callback holds a weak handle and does
    // nothing once it is empty.
    eng::Weak<ShopRow> self(this);
    PurchaseStore::buyProduct(g->productID, [self](PurchaseStore::Answer a) {
        if (ShopRow* r = self.get(); r && a == PurchaseStore::Answer::Success) r->refreshView();
    });
}
