#pragma once
// A row of the mini standings: place, short name, played, won, drawn, lost
// and points, of a league table or of the user's cup group. The user's side
// is green.

#include "core/ui/ARender.h"

/** A mini standings row; its data is one TeamStatusVO (a cup group record when its league index is empty). */
class SimpleLeaderBoardRender : public ARender {
public:
    // Column places, canvas units from the row's left edge.
    static constexpr float ORDER_X = 0, ORDER_W = 60;
    static constexpr float NAME_X = 66, NAME_W = 260;
    static constexpr float NUM_X = 330, NUM_W = 56;  ///< P W D L
    static constexpr float PTS_X = 554, PTS_W = 70;

    void refreshView() override;
    void onClickRender() override {}
    void refreshViewForLeague();
    void refreshViewForCup();
    static void registerTemplate();
};
