#pragma once
// Plays the cup rounds due on the current league round in which the user's
// side has no fixture (the career hub runs it when it starts).

#include "core/data/World.h"
#include "simulation/RoundOutcome.h"

/** Plays the due cup rounds without the user's side (main thread). */
class LeagueStatusVO;

class SimulateNoMeCupsBeforeRoundCommand {
public:
    /** For every cup of the career, in order, whose round is due on the career's league round
     *  and has no fixture of the user's side: its other fixtures are quick-simulated, the round is
     *  closed and its CUP_ROUND goes to followUps at once (so each cup's mail rules see the cups after
     *  it not yet played). Then one ROUNDS_SKIPPED, played when any round was, with saveNow as the
     *  save asked. Whether any was played. */
    bool excute(const World& world, LeagueStatusVO& career, bool saveNow, const RoundFollowUps& followUps);
};
