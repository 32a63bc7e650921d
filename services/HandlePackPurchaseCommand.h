#pragma once
// The fixed goods of the pack: gems, coins, a trainer and three pairs of
// shoes for some rounds, all worn, ad removal and fast energy recovery.

#include <string>

class LeagueStatusVO;

/** Grants the pack's goods and saves once. */
class HandlePackPurchaseCommand {
public:
    static constexpr int GEMS = 250, COINS = 15000;
    static constexpr int BOOST_ID = 202, BOOST_ROUNDS = 5;
    static constexpr int SHOE_IDS[3] = {17, 12, 16};
    static constexpr int SHOE_ROUNDS = 10;
    /** Seconds after the hand-over at which LeagueSession::onBuyPack is raised. */
    static constexpr float BUY_PACK_DELAY = 0.1f;
    /** Grants the goods to c, the career in memory (the product id is not used). */
    void excute(LeagueStatusVO& c, const std::string& productID);
};
