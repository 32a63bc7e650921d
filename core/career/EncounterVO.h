#pragma once
// One fixture: a league, cup or event match.

#include "core/data/EventVO.h"

#include <memory>
#include <string>

class LeagueStatusVO;
struct World;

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
    /** The user's side in that career: the chosen side of an event, the career's club in a league
     *  fixture, else his side in the cup (his national team in a national cup; 0 when the career holds
     *  no such cup; the cup as the world has it). */
    int myTeam(const World& world, const LeagueStatusVO& career) const;
};
