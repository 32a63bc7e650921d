#pragma once
// Signing an offer for next season.

#include "core/career/PendingContractVO.h"

/**
 * Signs an offer: it becomes the career's next contract (the club and terms of next season) and the
 * career is saved; then the club and loyalty achievements are reported. A closed offer, or any offer
 * once one is signed, is refused with a warning. Main thread.
 */
class AcceptNewContractCommand {
public:
    /** A club rated above this many stars is a top club. */
    static constexpr int TOP_CLUB_STARS = 8;
    /** Seasons in a row at the club (the coming one included) that earn the two loyalty awards. */
    static constexpr int LOYAL_SEASONS = 3;
    static constexpr int LOCAL_HERO_SEASONS = 5;

    /** False (warning, no change) when refused. */
    bool excute(const PendingContractVO& vo);
};
