#pragma once
// The retry offers after a failed attempt (paid in gems, or by a rewarded
// video). Their prices and screens come with the shop; until then the offer
// is not made and the attempt goes on as if declined: a league chance ends
// (CheckIsGameOver::quickEnd), a training run shows its result.

#include <functional>

/** The retry offers ("ui/league/RewindView", "ui/league/RewindByAdsView"). */
class RewindView {
public:
    /** Opens the gem-paid offer; callBack (when set) hears whether a retry was bought. */
    static void create(std::function<void(bool)> callBack);
    /** Opens the offer paid by a rewarded video. */
    static void createByAds();
    /** What declining does in the current mode. */
    static void decline();
};
