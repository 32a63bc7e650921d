#pragma once
// One row of a score board: who, when, how many, and where on the board.

#include <string>

/** A board row. */
struct FBScoreVO {
    bool isFBAccount = true;  ///< the player's picture comes from his social account
    std::string id;           ///< the player's id at the account or the picture host
    int score = 0;
    std::string name;
    int offset = 0;
    int order = 0;  ///< place on the board, 1 = first
    int rank = 0;
    std::string date;

    /** The picture's address: the social account's picture of id, or the picture host's id.png;
     *  empty without an id or without a host. */
    std::string icon() const;
};
