#pragma once
// Freezes the running season of a career into a history entry.

#include "core/career/HistroyVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/** Makes the history entry of a career's running season (static). */
class MakeHistroyVOUtil {
public:
    /** The season's league records, club, league, season, level weight, name, places in the table and
     *  the scorer and assist tables, best training goals, contract result, year, age, the club's points
     *  and the career id; one entry per cup of the season the user's side entered, with its placing, his goals,
     *  assists, matches and places in the cup's tables. */
    static HistroyVO make(const World& world, const LeagueStatusVO& statusVO);
};
