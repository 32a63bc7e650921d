#pragma once
// The fixed goods of the pack: gems, coins, a trainer and three pairs of
// shoes for some rounds, all worn, and fast energy recovery. A rule: it works
// on the career record it is given and says what must follow; the purchase
// command runs the follow-ups (the device-wide no-ads mark, the item notice,
// the one save, the pack notice a moment later) in their order.

#include "core/data/World.h"

class LeagueStatusVO;

/** Hands over the pack's goods. */
class HandlePackPurchaseCommand {
public:
    static constexpr int GEMS = 250, COINS = 15000;
    static constexpr int BOOST_ID = 202, BOOST_ROUNDS = 5;
    static constexpr int SHOE_IDS[3] = {17, 12, 16};
    static constexpr int SHOE_ROUNDS = 10;
    /** Seconds after the hand-over at which LeagueSession::onBuyPack is raised. */
    static constexpr float BUY_PACK_DELAY = 0.1f;

    /** What the hand-over asks of its caller. */
    struct Result {
        /** Set the device-wide no-ads mark (it lives outside the career). */
        bool noAds = false;
        /** Items were added (the item notice). */
        bool itemAdded = false;
    };
    /** Grants the goods to c: gems and coins paid in, the trainer and the shoes owned for their rounds
     *  (added to what is left of them) and worn from now (local seconds), fast energy recovery. */
    Result excute(const World& world, LeagueStatusVO& c, double now);
};
