#pragma once
// The terms of one contract.

/** Pay, transfer fee and season targets of a contract. */
struct ContractVO {
    int id = 0;
    int transterFee = 0;  ///< coins paid when the contract starts
    int salary = 0;       ///< coins per match played
    int goalAward = 0;    ///< coins per goal
    int assitAward = 0;   ///< coins per assist
    int finalAward = 0;   ///< coins at the season-end review
    int goalNum = 0;      ///< target: goals
    int assistNum = 0;    ///< target: assists
    float goalRatio = 0;  ///< target: shooting accuracy, 0..1
    float passRatio = 0;  ///< target: pass success, 0..1
    float dribbleRatio = 0;
    int teamOrder = 0;  ///< target: final place at most this; -1 = stay in the league
    int cupOrder = 0;   ///< target cup stage: 1, 4, 8, 16; 0 = none

    /** A copy of all thirteen fields. */
    ContractVO clone() const { return *this; }

    bool operator==(const ContractVO&) const = default;
};
