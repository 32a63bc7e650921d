#pragma once
// The user's part in one cup of a finished season.

/** One cup in a season's history: placing, the user's figures and places in the cup's tables. */
struct CupHistoryVO {
    int cupID = 0;
    int order = 0;  ///< final placing: 1, 2, 3, 4, 8, 16 or 32
    int playerGoals = 0;
    int playerAssists = 0;
    int team = 0;  ///< the user's side in the cup
    int playedRounds = 0;
    int goalOrder = 0;    ///< place among the cup's scorers, -1 when not listed
    int assistOrder = 0;  ///< place among the cup's assisters, -1 when not listed

    bool operator==(const CupHistoryVO&) const = default;
};
