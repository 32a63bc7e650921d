#pragma once
// The league world of a career: creating a new career and its team records.

#include "core/career/LeagueStatusVO.h"

#include <string>

/** The world simulation. Main thread. */
class WorldSimulator {
public:
    /** Starting values of a new career. */
    static constexpr int NEW_CAREER_START_YEAR = 2017;
    static constexpr int NEW_CAREER_ENERGY = 6;

    /**
     * Creates a new career in a slot: builds the record, puts it in memory under the slot's key and
     * writes it at once. A save of that slot still waiting or running is settled first, and the old
     * career's replays and history go only once the new career is on disk, so a failed write loses
     * nothing. Refuses (warning, no change) a team id that is not a known team, an empty name or a
     * slot outside 0..2. False when refused or when the write failed (the player is told).
     */
    static bool initLeague(int saveSlotID, int teamID, int myNation, const std::string& myPlayerName);
    /** Fills vo.teamsStatus: every club of the world in its starting league, in configuration order. */
    static void initTeamStatus(LeagueStatusVO& vo);
    /** Clears a team record for a new season: counters 0, no rounds, one 0 per player in the two lists. */
    static void resetTeamStatusVO(TeamStatusVO& s);
};
