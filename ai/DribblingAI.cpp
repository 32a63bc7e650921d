/*
 * Carries the kicker towards the goal in equal touches and then hands him to ShootAI. start()
 * writes the session and launches dribble(), a routine that for each touch sends off a
 * FakeDribblingBall, the kicker and the camera over the same length and time, then waits for them.
 * Each pass reads the ball's position anew, so the run advances only as far as the ball has moved.
 * isFirstBallReady stays false during the run and turns true after the hand-over.
 */
#include "ai/DribblingAI.h"

#include "ai/AIHelpers.h"
#include "ai/APlayer.h"
#include "ai/ShootAI.h"
#include "core/GameConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "kickscene/ACam.h"
#include "kickscene/DragBallDirtection.h"
#include "kickscene/InitScene.h"
#include "kickscene/FakeDribblingBall.h"
#include "kickscene/GameSession.h"
#include "kickscene/SimpleAni.h"

using eng::Vec3;

void DribblingAI::start() {
    // The duel plays without the aim drag; until the duel exists the kicker shoots with it.
    if (auto* drag = eng::Object::findObjectOfType<DragBallDirtection>()) drag->setEnabled(true);
    if (GameSession* s = GameSession::instance.get()) {
        s->setHoldingBallTeamMate(&object());
        s->lastHitBallPlayer = &object();
        s->isFirstBallReady = false;
        s->lastAction = 3;
    }
    startRoutine(dribble());
}

eng::Routine DribblingAI::dribble() {
    eng::Object* b = ball();
    if (!b) co_return;
    // Taken once, so every touch and the camera follow one straight line even if the ball strays
    // from it.
    const Vec3 toGoal = ai::flatDir(b->transform().position(), GameConfig::doorPos);
    auto stand = [&] {
        const Vec3 bp = b->transform().position();
        transform().setPosition(Vec3(bp.x, 0, bp.z) - toGoal * 0.5f);
        ai::faceDir(transform(), toGoal);
    };
    stand();
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        // The tweens below write the position directly; a kinematic body keeps the physics from
        // pulling against them.
        rb->setVelocity({});
        rb->setKinematic(true);
    }
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    co_await eng::NextFrame{};
    if (SimpleAni* a = ani()) a->playAni("dribble_run", true);
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        const Vec3 bp = b->transform().position();
        // Checked before each touch, so a full touch still fits: the limit is 18 + 5.5 = 23.5 m.
        // Straight on from 30 m, the ball goes to 24.5, then 19, and the run ends there.
        if (GameConfig::doorPos.z - bp.z <= STOP_BEFORE_GOAL + TOUCH_LENGTH) break;
        const Vec3 end = bp + toGoal * TOUCH_LENGTH;
        if (eng::Object* touch = eng::Templates::instantiate("prefabs/FakeDribblingBall")) {
            touch->transform().setPosition(bp);
            if (auto* f = touch->getComponent<FakeDribblingBall>()) {
                f->targetPos = {end.x, bp.y, end.z};
                f->time = TOUCH_SECONDS;
            }
        }
        // Linear easing keeps the pace even, so successive touches join without a visible stop and
        // start.
        eng::Tweens::move(transform(), Vec3(end.x, 0, end.z) - toGoal * 0.5f, TOUCH_SECONDS).setEase(eng::Ease::Linear);
        // The view follows the run, so the goal comes into it.
        if (InitScene* init = InitScene::instance.get())
            if (ACam* cam = init->enableCam.get()) {
                eng::Transform& ct = cam->object().transform();
                eng::Tweens::move(ct, ct.position() + toGoal * TOUCH_LENGTH, TOUCH_SECONDS).setEase(eng::Ease::Linear);
            }
        // The extra 0.05 s lets the moves finish before the next pass reads the ball's position.
        co_await eng::WaitSeconds{TOUCH_SECONDS + 0.05f};
    }
    // Lines him up again with where the ball really ended, before ShootAI takes over.
    stand();
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    ShootAI* next = setAI<ShootAI>();
    next->needSetBallPos = false;
    next->touchPoint = TouchPoint::LOW;
    if (GameSession* s = GameSession::instance.get()) s->isFirstBallReady = true;
}
