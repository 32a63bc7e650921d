#pragma once
// The first leg of the user's knockout tie, for the screens that show a
// second leg's aggregate (the live match, the goal-attempt offer and the
// pre-match pop-up).

#include "core/career/EncounterVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/MatchResult.h"
#include "core/career/SimpleRoundRecords.h"
#include "core/data/World.h"

#include <optional>
#include <utility>

/** First-leg look-ups (static). */
class FirstLeg {
public:
    /** The first leg when the fixture is a cup match on the second leg of a knockout tie: the last
     *  round record of the user's side in that cup. None otherwise. */
    static std::optional<SimpleRoundRecords> of(const World& world, const LeagueStatusVO& career,
                                                const EncounterVO& evo);
    /** The tie's aggregate, home side of today's match first: today's goals plus the first leg's.
     *  None, with the error "wrrong opponent !", when the first leg was against another side than
     *  today's opponent: its numbers belong to another tie. */
    static std::optional<std::pair<int, int>> aggregate(const SimpleRoundRecords& leg, const MatchResult& today,
                                                        int opponent);
    /** The first leg's goals of the fixture's home and away sides (a first leg against another side
     *  than today's opponent gives none, with the same error). */
    static std::optional<std::pair<int, int>> legGoals(const SimpleRoundRecords& leg, const EncounterVO& evo,
                                                       int opponent);
};
