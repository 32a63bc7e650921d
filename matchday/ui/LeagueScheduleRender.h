#pragma once
// A fixture row of a club's league or cup fixtures: the week, the two sides,
// the user's goals and assists in it, and the score in a box coloured by the
// selected club's result.

#include "engine/math/Color.h"

#include "core/ui/ARender.h"

struct ScheduleVO;

/** A fixture row; its data is one ScheduleVO (league or cup). */
class LeagueScheduleRender : public ARender {
public:
    /** The score box after a win, a loss or a draw of the selected club (set by the template). */
    eng::Color winColor, loseColor, drawColor;

    /** The text of the user's line for a played fixture: his goals and assists there, or empty when
     *  he did not play in it or his records do not reach it. */
    static std::string myLine(const ScheduleVO& e);
    /** The score box colour of a played fixture seen from the selected club: drawColor for a draw,
     *  loseColor when it lost, else winColor. */
    eng::Color boxColor(const ScheduleVO& e, int selectedTeam) const;

    void refreshView() override;
    static void registerTemplate();
};
