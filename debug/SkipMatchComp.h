#pragma once
// Resolves the user's next fixture without playing it, for developers and the
// auto-play harness.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

struct EncounterVO;
struct MatchResult;

/**
 * Skips the user's next fixture with a made-up winning score and runs the same end-of-round steps as a
 * played match: a league match through the league runner, a cup match through the cup's own rules, a
 * round without a fixture through the round skipper; a round of another cup without the user's side
 * that falls before his fixture is played first, on its own. Draws come from the engine generator.
 */
class SkipMatchComp : public eng::Component {
public:
    /** Called once a skip has finished; may be empty. */
    std::function<void()> _callBack;

    /** False, doing nothing, while a round is processed (a league or cup end-of-round runner, the loading
     *  overlay or the round skipper exists); else starts the skip and is true. */
    bool simNextMatch(std::function<void()> callBack);
    /** Whether a round is being processed (simNextMatch would refuse). */
    static bool busy();

    /** A league skip's score: the quick result's goals replaced by 0..1 each, +3 for the user's club, and
     *  the player's 0..1 goals and 0..1 assists. */
    static void makeLeagueWin(MatchResult& r, int myTeam);
    /** A cup skip's score: the user's side 2..3, the other side 0..1, the player's 0..1 goals and
     *  0..1 assists. */
    static void makeCupWin(MatchResult& r, int side);

private:
    eng::Routine skip();
    void simMyNextLeague(const EncounterVO& evo);
    void simMyNextCupRound();
    void finish();
};
