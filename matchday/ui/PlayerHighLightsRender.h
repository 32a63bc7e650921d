#pragma once
// A line of the highlights' scorer list: a side, then one player of it with
// his goals and assists in the match.

#include "core/ui/ARender.h"

class LeagueStatusVO;
struct PlayerGoalAndAssitData;

/** A scorer line; its data is one PlayerGoalAndAssitData. It draws itself on its first frame. */
class PlayerHighLightsRender : public ARender {
public:
    /** The line's text: the side's name (the career's own club under the user's name), three spaces,
     *  and "playerGA_ga", "playerGA_g" or "playerGA_a". */
    static std::string lineOf(const PlayerGoalAndAssitData& d, const LeagueStatusVO* career);

    void start() override;
    static void registerTemplate();
};
