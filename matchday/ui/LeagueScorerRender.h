#pragma once
// A row of the scorer or assist board: place, player, his side and his
// goals (or assists). The user's own row is green.

#include "core/ui/ARender.h"

/** A board row; its data is a PlayerScoreVO (scorers) or a PlayerAssitVO (assisters). */
class LeagueScorerRender : public ARender {
public:
    // Column places, canvas units from the row's left edge.
    static constexpr float ORDER_X = 0, ORDER_W = 56;
    static constexpr float NAME_X = 62, NAME_W = 290;
    static constexpr float TEAM_X = 360, TEAM_W = 236;
    static constexpr float SCORE_X = 604, SCORE_W = 86;

    void refreshView() override;
    static void registerTemplate();
};
