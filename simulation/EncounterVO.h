#pragma once
// One fixture: a league, cup or event match.

#include "modes/EventVO.h"

#include <memory>
#include <string>

class LeagueStatusVO;

/** A fixture. League fixtures carry a league index, cup fixtures a cup id, event fixtures an event. */
struct EncounterVO {
    int team1 = 0;                           ///< home team id
    int team2 = 0;                           ///< away team id
    std::string leagueIndex;                 ///< league fixtures only
    int cupID = 0;                           ///< cup fixtures only
    int group = 0;                           ///< group of a cup group-stage fixture
    std::shared_ptr<const EventVO> eventVO;  ///< event matches only
    int myEventTeam = 0;                     ///< the side the user plays in an event match

    /** Callers test this first: an event fixture answers false to isLeague and isCup. */
    bool isEvent() const { return eventVO != nullptr; }
    bool isLeague() const { return !leagueIndex.empty(); }
    bool isCup() const { return cupID != 0; }
    /** The user's side: the chosen side of an event, the career's club in a league fixture, else his
     *  side in the career's cup (his national team in a national cup); 0 without a career (null) or a
     *  cup of the fixture in it. */
    int myTeam(const LeagueStatusVO* career) const;
    /** The title: an event's name; "roundInfo_" with the round and the league's name; or the cup's
     *  name, a blank and the name of the cup round (as the career's cup has it; null: no career).
     *  Callers pass the league round or the cup round. */
    std::string getName(int round, const LeagueStatusVO* career) const;
};
