#pragma once
// Cup fixtures, derived on each call from the cup's draw and knockout lists.

#include "core/career/CupStatusVO.h"
#include "core/career/EncounterVO.h"
#include "core/data/World.h"

#include <memory>
#include <vector>

/**
 * The fixtures of cup rounds (static). Nothing is stored: a round's fixtures exist once the lists of that
 * round are filled. A group's members t0..t3 are its entrants in entry order; its rounds pair them
 * t0-t3 t1-t2, t1-t0 t3-t2, t2-t0 t3-t1 and, in a two-legged cup, the return matches t3-t0 t2-t1,
 * t0-t1 t2-t3, t0-t2 t1-t3. A knockout round pairs the two entries of each tie number, the earlier one
 * at home, swapped in a second leg. Reads only the cup and the world it is handed, so it may run on the
 * end-of-round worker.
 */
class LeagueStatusVO;

class CupEncounterUtil {
public:
    /** Every fixture of that round of the cup: group by group (each fixture with its group index) in the
     *  group stage, tie by tie later; new records, empty past the cup's end. */
    static std::vector<EncounterVO> getEncounterList(const World& world, int cupRound, const CupStatusVO& cup);
    /** The two fixtures of one group in a group round (none outside group rounds 1 to 6). */
    static std::vector<EncounterVO> getEncounterVOInGroup(const World& world, int round, const CupStatusVO& cup,
                                                          int group);
    /** The team's fixture in that round of the cup, or none. */
    static std::shared_ptr<EncounterVO> getEncounterVO(const World& world, int team, int cupRound,
                                                       const CupStatusVO& cup);
    /** The other side of the team's fixture in that round, 0 when none. */
    static int getOpponentTeam(const World& world, int team, int round, const CupStatusVO& cup);
    /** The team's fixture in the cup's current round; when it has none there and the cup has a
     *  third-place match, its fixture in the round after (the final, for a finalist); else none. */
    static std::shared_ptr<EncounterVO> getNextEncounter(const World& world, int team, const CupStatusVO& cup);
    /** The first cup of the career whose round is due on the league round and has fixtures; null when
     *  none. */
    static CupStatusVO* getNextCup(const World& world, LeagueStatusVO& career, int leagueRound);
};
