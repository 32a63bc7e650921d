#pragma once
// An opponent field player in open play. This is the form the outcome and the
// set pieces need: after his reaction delay the opponent nearest the ball by
// forecast goes for it, the others hold a place goal-side of the player they
// mark; he reacts to the end of the attempt. Tackles, blocks, jumps and
// clearances come with the opponents' states.

#include "ai/BaseAI.h"
#include "ai/ChaseBallControler.h"
#include "ai/FriendPlayerWaitAI.h"

/** The opponent's main state. */
class EnemeyPlayerAI : public BaseAI {
public:
    /** Outside career matches (the abilities for career matches come with the opponents' states). */
    static constexpr float DEFAULT_REACT_TIME = 0.75f, DEFAULT_MAX_SPD = 4.0f;
    /** Distance a marking opponent keeps goal-side of his man, m. */
    static constexpr float MARK_GAP = 1.5f;

    float reactTimeMultiper = 1;
    float reactTime = 0.1f;
    float taclePassReactDis = 5;
    float maxSpd = 3;
    float slideTackeRatio = 0.5f;
    float collideBallNoReactTime = 0.8f;

    void start() override;
    void update() override;

protected:
    float _startTime = 0;
    ChaseBallControler _chase;
    bool _switched = false;
};

/** The opponent a wall figure becomes when the user's side has fewer than two players. */
class EnemeyPlayerWallJumpedAI : public EnemeyPlayerAI {};

/** The opponent's wait while the shot is not under way: frozen, then back to open play. */
class EnemeyPlayerWaitAI : public FriendPlayerWaitAI {
public:
    void resetAI() override;
};

/** First state of every AI opponent: he stands, turns to the ball and waits for the kick. */
class EnemeyPlayerInitAI : public BaseAI {
public:
    void start() override;
};
