#pragma once
// One owned shoe or boost.

/** An owned item: its id, when it was last used and bought, and the rounds counted against it. */
struct BoughtItemVO {
    int itemID = 0;             ///< shoes below 100, boosts from 100
    double lastUseSeconds = 0;  ///< local seconds of the last career match played with it
    int usedRounds = 0;         ///< matches counted against its round limit
    int totalUsedRounds = 0;    ///< matches played with it since it was last bought
    double startTime = 0;       ///< local seconds of purchase, 0 for a free grant

    bool operator==(const BoughtItemVO&) const = default;
};
