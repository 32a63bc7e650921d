#pragma once
// The one entry through which the goods of a product sold by the store are
// handed over to the career.

#include <string>

class LeagueStatusVO;

/** Hands over a sold product's goods. Run only for a store's success (PurchaseStore). */
class HandlePurchaseSuccessCommand {
public:
    /** The goods of the product: gems, an other item, a pack or shoes (the first catalogue that knows
     *  the id decides), then a "buySuccess" box. Nothing without a career; an unknown id is logged. */
    void excute(const std::string& productID);
    /** The pack's goods handed over to c (HandlePackPurchaseCommand), then their follow-ups in order: the
     *  device-wide no-ads mark, the item notice, one save, and LeagueSession::onBuyPack a moment later. */
    static void handOverPack(LeagueStatusVO& c);
};
