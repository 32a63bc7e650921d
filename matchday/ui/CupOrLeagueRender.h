#pragma once
// A row of the competition picker: a league or a cup by name, with a check
// where the user's side plays. A cup not held this season is greyed, and a
// tap on it says in which year it is held next instead of choosing it.

#include "core/ui/ARender.h"

struct CupVO;

/** A picker row; its data is a LeagueVOPtr or a CupVOPtr. */
class CupOrLeagueRender : public ARender {
public:
    /** Years looked ahead for the cup's next edition, this year included. */
    static constexpr int YEARS_AHEAD = 10;
    /** The year named when none of those years holds the cup. */
    static constexpr int FALLBACK_YEAR = 2020;

    /** The row's cup is held in the running season. */
    bool isCupEnable() const;
    /** The next year from the career's current one in which the row's cup is held. */
    int nextCupYear() const;
    /** The first of year .. year + 9 from the cup's start year that a whole number of its intervals
     *  reaches (an interval of 0 admits its start year alone); FALLBACK_YEAR when none does. */
    static int nextCupYear(const CupVO& cup, int year);

    void start() override;
    void refreshView() override;
    void onClickRender() override;
    static void registerTemplate();
};
