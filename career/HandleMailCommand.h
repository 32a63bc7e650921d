#pragma once
// The career's mail rules, run after every round and at the season change.

#include "engine/core/Event.h"

class LeagueStatusVO;

/** Runs every mail rule of the career once and saves when asked. The rules join with the inbox; until
 *  then none adds a mail. */
class HandleMailCommand {
public:
    /** Raised after the rules ran over the career in memory (the inbox badge listens). */
    static inline eng::Event<const LeagueStatusVO&> onExcuted;

    /** Loads the slot's history, runs the rules in their order, then saves the career when saveNow.
     *  Nothing without a career. Main thread. */
    void excute(bool saveNow);
};
