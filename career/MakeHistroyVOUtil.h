#pragma once
// Freezes the running season of a career into a history entry.

#include "career/HistroyVO.h"

class LeagueStatusVO;

/** Makes the history entry of a career's running season (static). */
class MakeHistroyVOUtil {
public:
    /** The season's league records, club, league, season, level weight, name, places in the table and
     *  the scorer and assist tables, best training goals, contract result, year, age, the club's points,
     *  the career id and one entry per cup of the season the user's side plays in (its placing, his
     *  goals and assists there, his places in its tables and his matches). The places read the career
     *  in memory, which is the record every caller passes. */
    static HistroyVO make(const LeagueStatusVO& statusVO);
};
