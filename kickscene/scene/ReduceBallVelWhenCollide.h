#pragma once
// Scenery that takes most of the pace and spin out of the ball when hit, and
// the static mannequin figures that only react to the ball.

#include "engine/core/Component.h"

/** Divides a hitting ball's speed by 5..8 and keeps a fifth of its spin. */
class ReduceBallVelWhenCollide : public eng::Component {
public:
    int ballLayter = -1;
    void start() override;
    void onCollisionEnter(const eng::Collision& c) override;
};

/** A motionless mannequin (wall or opponent figure): a ball hit tilts it. */
class PlayerModel : public eng::Component {
public:
    void onCollisionEnter(const eng::Collision& c) override;
};
