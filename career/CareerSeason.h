#pragma once
// The career's seasons: a new career in a slot, and the season change (the
// history entry, the next contract's club, the call-up, the new cups,
// promotion and relegation). Once part of WorldSimulator.

#include "core/career/LeagueStatusVO.h"
#include "core/data/World.h"
#include "simulation/RoundOutcome.h"

#include <memory>
#include <string>

/** A career's start and its season change (static, main thread). */
class CareerSeason {
public:
    /** Starting values of a new career. */
    static constexpr int NEW_CAREER_START_YEAR = 2017;
    static constexpr int NEW_CAREER_ENERGY = 6;

    /**
     * Builds a new career for a slot: the record (its first contract priced against the new record, the
     * coins its transfer fee, the level at which the national team calls), put in memory under the slot's
     * key, with the season's cups drawn. Refuses (warning, no change, none returned) a team id that is not
     * a known team, an empty name or a slot outside 0..2. Writes nothing: the caller writes the new career
     * at once (writeNewCareer).
     */
    static std::shared_ptr<LeagueStatusVO> initLeague(const World& world, int saveSlotID, int teamID, int myNation,
                                                      const std::string& myPlayerName);
    /**
     * Writes a new career (initLeague's) to its slot at once. A save of that slot still waiting or running
     * is settled first, and the old career's replays and history go only once the new career is on disk,
     * so a failed write loses nothing. False for none (a refused career) or when the write failed (the
     * player is told).
     */
    static bool writeNewCareer(const std::shared_ptr<LeagueStatusVO>& career);
    /** Turns the career's season over once the user's league is over and a next contract is signed (else a
     *  warning and no change): the season's history entry (in the record, so the save writes it with
     *  the new season), the next contract's club and terms and its transfer fee, the national team's
     *  call-up, the new cups (drawn on last season's tables), promotion and relegation. What happened:
     *  a SEASON_START, played when the season turned, with the save asked; the caller runs its
     *  follow-ups (the new season's mail rules, then the save: runRoundFollowUps). */
    static RoundOutcome handleEndOfSeason(const World& world, LeagueStatusVO& vo);
    /** The career's history gets the running season's entry (replacing one of the same season); the
     *  next save of the career keeps it. */
    static void recordMyHistroy(const World& world, LeagueStatusVO& vo);
};
