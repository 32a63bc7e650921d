#pragma once
// One group of a cup: its caption and one line per team in group order, with
// points, played, won, drawn, lost, goals for and against; national sides
// with their flag. The user's side is green.

#include "core/ui/ARender.h"

/** A group row; its data is the cup id, its group index its place in the list (0 is group A). */
class CupGroupRender : public ARender {
public:
    /** Team lines of the template ("Panel/t0" ...). */
    static constexpr int LINES = 4;
    /** Left inset of a national side's flag and name. */
    static constexpr float FLAG_INSET = 50;
    // Column places of a line, canvas units from its left edge.
    static constexpr float NAME_W = 300;
    static constexpr float PTS_X = 300, PTS_W = 60;
    static constexpr float NUM_X = 362, NUM_W = 52;  ///< P W D L GF GA

    void refreshView() override;
    static void registerTemplate();
};
