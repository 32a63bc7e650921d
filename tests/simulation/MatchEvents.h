#pragma once
// Events of a running match as its event list would hold them, for tests that script a match.

#include "simulation/MatchSimulator.h"

#include <memory>

namespace matchevents {

/** A league fixture of league "1_1". */
inline EncounterVO leagueFixture(int home, int away) {
    EncounterVO e;
    e.team1 = home;
    e.team2 = away;
    e.leagueIndex = "1_1";
    return e;
}

/** An event match of the given sides, the user playing `mine`. */
inline EncounterVO eventFixture(int home, int away, int mine, bool haveET) {
    auto ev = std::make_shared<EventVO>();
    ev->team1 = home;
    ev->team2 = away;
    ev->haveET = haveET;
    ev->name = "Cup of Friends";
    EncounterVO e;
    e.team1 = home;
    e.team2 = away;
    e.eventVO = ev;
    e.myEventTeam = mine;
    return e;
}

/** A chance of the match's user (mine) or opponent at a minute of a half. */
inline MatchEventPtr chance(const MatchSimulator& sim, int minute, bool firstHalf, bool mine, KickType kind) {
    auto e = std::make_shared<MatchEventVO>();
    e->time = minute;
    e->isFirstHalf = firstHalf;
    e->homeTeam = sim.team1();
    e->awayTeam = sim.team2();
    e->myTeam = sim.myTeam();
    e->attackTeam = mine ? sim.myTeam() : sim.enemeyTeam();
    e->playerTrigger = mine;
    e->action = kind;
    return e;
}

/** The start or end of a half (or of extra time). */
inline MatchEventPtr marker(const MatchSimulator& sim, int minute, bool firstHalf, bool isStart,
                            bool extraTime = false) {
    auto e = chance(sim, minute, firstHalf, false, KickType::NORMAL);
    e->attackTeam = 0;
    e->isStartEvent = isStart;
    e->isEndEvent = !isStart;
    e->isExtraTime = extraTime;
    return e;
}

}  // namespace matchevents
