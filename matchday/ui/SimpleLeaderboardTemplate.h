#pragma once
// The template of the mini standings: the round's title, the group caption
// and the five-row table, the small bracket (the tie, the winner, the next
// opponent to the right and the third-place match below, in a scroll view the
// view slides), and the user's goals and assists at the bottom.

/** Builds "ui/league/SimpleLeaderboardView" and its row. */
struct SimpleLeaderboardTemplate {
    static void registerTemplate();
};
