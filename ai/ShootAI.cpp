/*
 * Plays the kicking clip and, after CONTACT_DELAY, has the ball's Shoot component launch the ball;
 * _kicked limits each instance to one kick.
 */
#include "ai/ShootAI.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/SimpleAni.h"
#include "kickscene/hints/TargetPlayerFlag.h"

SHOOT_TYPE ShootAI::shootType() const { return touchPoint == TouchPoint::TOP ? SHOOT_TYPE::HEAD : SHOOT_TYPE::NORMAL; }

std::string ShootAI::getShootAniName() const { return touchPoint == TouchPoint::TOP ? "shoot_top" : "shoot_middle"; }

void ShootAI::shoot() {
    if (_kicked) return;
    _kicked = true;
    if (auto* flag = getComponent<TargetPlayerFlag>()) flag->hitBall = true;
    if (SimpleAni* a = ani()) a->playAni(getShootAniName());
    // The kind of kick is fixed now and captured by value, so a later change of touchPoint cannot
    // alter it. The ball is looked up only at contact.
    SHOOT_TYPE type = shootType();
    eng::Tweens::delayedCall(this, CONTACT_DELAY, [type] {
        if (eng::Object* b = KickSceneObjects::ball())
            if (Shoot* s = b->getComponent<Shoot>()) s->realShoot(type);
    });
}
