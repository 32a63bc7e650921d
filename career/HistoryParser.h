#pragma once
// Statistics of one season of the career history.

#include "career/HistroyVO.h"

/** Reads one season's record: sums over its league matches and its honours. */
class HistoryParser {
public:
    explicit HistoryParser(const HistroyVO& history) : vo(history) {}

    /** The user's league goals of the season. */
    int playerGoals() const;
    /** The user's league assists of the season. */
    int playerAssist() const;
    /** The season holds at least as many league matches as its league has rounds. */
    bool isLeagueDone() const;
    /** The league was played to its end and the club finished first. */
    bool isChampion() const;
    /** The league was played to its end and the user led its scorer table. */
    bool isTopScorer() const;

    const HistroyVO& vo;
};
