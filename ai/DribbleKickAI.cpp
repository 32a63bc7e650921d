/*
 * Places the kicker behind the ball in line with the goal before ShootAI::start() runs, then marks
 * the ball ready in the session.
 */
#include "ai/DribbleKickAI.h"

#include "ai/AIHelpers.h"
#include "engine/core/Object.h"
#include "kickscene/GameSession.h"

void DribbleKickAI::start() {
    eng::Object* b = ball();
    eng::Object* d = door();
    if (b && d) {
        const eng::Vec3 bp = b->transform().position();
        const eng::Vec3 toGoal = ai::flatDir(bp, d->transform().position());
        // Height is forced to 0 whatever the ball's own; with the goal straight along +z, a ball
        // at z = 10 puts him at z = 9.4.
        transform().setPosition(eng::Vec3(bp.x, 0, bp.z) - toGoal * STAND_BEHIND);
        ai::faceDir(transform(), toGoal);
        startForward = transform().forward();
    }
    ShootAI::start();
    if (GameSession* s = GameSession::instance.get()) {
        s->isFirstBallReady = true;
        s->lastAction = 3;
    }
}
