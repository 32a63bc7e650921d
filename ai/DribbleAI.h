#pragma once
// The user's dribbling holder. This is the part the run-up and the team-mates
// use: whether a dribble is wanted at all (isCloseToDoorOrKeeper, mustShot,
// blockShoot), the fields they set, and a holder that, until the hops come
// with the dribbling states, stops and shoots from where he took the ball.

#include "ai/BaseAI.h"
#include "engine/math/Vector.h"

/** The dribbling holder. */
class DribbleAI : public BaseAI {
public:
    /** Length of one dribbling hop, m. */
    static constexpr float ORG_DRIBBLE_DIS = 5.5f;
    /** Dribble touches allowed (1 after a run-up). */
    int maxDribbleNum = 5;
    /** Entered from a run-up. */
    bool fromRunToShootAI = false;
    /** Progress of the current hop, 0 at its start to 1 at its end (the opponents read it). */
    float dribbleProgress = 0;
    /** Hops started so far (the opponents read it). */
    int dribbleNum = 0;

    /** A dribble along dir is not wanted: near the goal or its line, the next hop off the view, the
     *  keeper close, or heading well off the goal's direction near it. */
    static bool isCloseToDoorOrKeeper(eng::Object* player, const eng::Vec3& dir);
    /** The user has kicked more than 3 times, or the player is close to the goal or the keeper. */
    static bool mustShot(eng::Object* player);
    /** The player should not shoot yet from here (never, until the dribbling hops exist). */
    static bool blockShoot(eng::Object* player);

    void start() override;
};
