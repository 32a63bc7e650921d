#pragma once
// Plays the cup rounds due on the current league round in which the user's
// side has no fixture (the career hub runs it when it starts).

/** Plays the due cup rounds without the user's side (main thread). */
class SimulateNoMeCupsBeforeRoundCommand {
public:
    /** For every cup of the career in memory, in order, whose round is due on the career's league round
     *  and has no fixture of the user's side: its other fixtures are quick-simulated and the round is
     *  closed. With saveNow, one save when any round was played. Whether any was played. */
    bool excute(bool saveNow);
};
