/*
 * Holds the keeper in front of the goal until the penalty is struck, then makes one random choice
 * and leaves this state. awake places him, start turns him to the ball, and update idles until the
 * session reports the shot. Both outcomes switch state in that same frame, so draw decides once
 * per kick.
 */
#include "ai/scene/keeper/KeeperPenaltyAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperFlyAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"

using eng::Vec3;

PenaltyChoice KeeperPenaltyAI::draw() {
    PenaltyChoice c;
    c.r = eng::Random::range(0.45f, 0.65f);
    c.side = eng::Random::range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
    c.blindDive = !(eng::Random::range(0.0f, 1.0f) <= 0.5f);
    return c;
}

void KeeperPenaltyAI::awake() {
    BaseAI::awake();
    maxMoveSpd = 5;
    maxJumpSpd = 6;
    init();
}

void KeeperPenaltyAI::init() {
    eng::Object* d = door();
    Vec3 g = d ? d->transform().position() : GameConfig::doorPos;
    // The goal faces towards smaller z, so subtracting puts him on the field side; his own height
    // is kept.
    Vec3 p(g.x, transform().position().y, g.z - STAND_OFF);
    if (auto* rb = getComponent<eng::Rigidbody>()) {
        rb->setPosition(p);
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    }
    transform().setPosition(p);
}

void KeeperPenaltyAI::start() {
    if (eng::Object* b = ball()) {
        Vec3 h = b->transform().position() - transform().position();
        h.y = 0;
        if (h.sqrMagnitude() > 0) transform().setRotation(eng::Quat::lookRotation(h.normalized()));
    }
}

void KeeperPenaltyAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted) return;
    PenaltyChoice c = draw();
    if (!c.blindDive) {
        setAI<KeeperAI>()->reactMultipiler = 0;
        return;
    }
    auto* rb = getComponent<eng::Rigidbody>();
    if (rb) {
        // The roll axis z is freed for the dive, while the other two stay locked.
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
        // A share of 0.5 gives 0.5 * 6 * 1.5 = 4.5 m/s sideways, and the drawn range gives 4.05 to
        // 5.85. The spin has the opposite sign to the side, so he rolls the way he flies.
        rb->setVelocity({c.r * maxJumpSpd * DIVE_BOOST * c.side, eng::Random::range(1.0f, 2.0f), 0});
        rb->setAngularVelocity({0, 0, -c.side * eng::Random::range(3.5f, 5.0f)});
    }
    setAI<KeeperFlyLowAI>();
}
