#pragma once
// The round's results after the user's match. The results list and the mini
// standings come with the standings screens; until then the round ends in
// the career hub.

/** The round's results (static opener). */
class AllMatchResultView {
public:
    /** Goes on to the career hub. */
    static void create();
};
