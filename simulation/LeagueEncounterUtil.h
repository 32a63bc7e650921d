#pragma once
// League fixtures: built from the fixture templates ("conf/league/encounters_"
// followed by the league's team count) and the league's current list of team
// records, so the same template pairs new clubs once the list changes at a
// season change.

#include "core/career/EncounterVO.h"
#include "core/data/World.h"
#include "simulation/EncounterConfVO.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class LeagueStatusVO;

/**
 * The league fixture lists (static). A template holds one leg; the season is that leg followed, for
 * each further meeting, by its first teamNum - 1 rounds again, home and away swapped in even legs.
 * Templates are parsed once per league into a cache kept for the life of the process. Filling the
 * cache loads a resource and so happens on the main thread only (the league runner fills every league
 * before its worker starts); the worker only reads it.
 */
class LeagueEncounterUtil {
public:
    /** League index to its season's rounds, each a list of pairings. */
    using Rounds = std::vector<std::vector<EncounterConfVO>>;

    /** Set on a worker thread: a missing cache entry is then not loaded (warning, no fixtures). */
    static inline thread_local bool noLoading = false;

    /** Fills the cache entry of a league when missing. A missing template logs
     *  "cant find conf/league/encounters_N"; the league then keeps an empty entry. */
    static void initEncounterConf(const World& world, const std::string& leagueIndex);
    /** The fixtures of a league round (from 1) in template order; empty past the league's last round.
     *  Reads the list of vo. */
    static std::vector<EncounterVO> getEncounterList(const World& world, int round, const std::string& leagueIndex,
                                                     const LeagueStatusVO& vo);
    /** The team's fixture in that round, or none. */
    static std::optional<EncounterVO> getEncounterVO(const World& world, int team, int round,
                                                     const std::string& leagueIndex, const LeagueStatusVO& vo);
    /** The other side of the team's fixture in that round, 0 when there is none. */
    static int getOpponentTeam(const World& world, int team, int round, const std::string& leagueIndex,
                               const LeagueStatusVO& vo);
    /** The cached rounds of a league (filled when missing). */
    static const Rounds& rounds(const World& world, const std::string& leagueIndex);
    /** Empties the cache (tests that swap the world data). Main thread, no worker running. */
    static void clearCache() { _dic.clear(); }

private:
    static inline std::unordered_map<std::string, Rounds> _dic;
};
