/*
 * Decides whether a player on the ball should dribble on or shoot, through static tests that read
 * the player, the goal, the keeper and the session. The state itself only prepares the session,
 * with this player as holder and no shot under way, and passes straight on to ShootAI. Without a
 * player, both distance tests answer true, against dribbling.
 */
#include "ai/DribbleAI.h"

#include "ai/AIHelpers.h"
#include "ai/ShootAI.h"
#include "core/GameConfig.h"
#include "engine/core/Object.h"
#include "kickscene/CheckIsGameOver.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"

#include <cmath>

using eng::Vec3;

bool DribbleAI::isCloseToDoorOrKeeper(eng::Object* player, const Vec3& dir) {
    if (!player) return true;
    const Vec3 p = player->transform().position(), goal = GameConfig::doorPos;
    // The depth test catches wide positions that the distance misses: 20 m to the side and 10 m
    // short of the line is over 22 m away, yet it counts as close.
    if (Vec3::distance(ai::flat(p), ai::flat(goal)) < 15 || goal.z - p.z < 15) return true;
    // A direction with almost no horizontal part cannot be normalised usefully, so straight ahead
    // stands in for it.
    const Vec3 d = ai::flat(dir).sqrMagnitude() > 1e-8f ? ai::flat(dir).normalized() : Vec3::forward();
    const Vec3 ahead = p + d * (ORG_DRIBBLE_DIS + 0.5f);
    if (CheckIsGameOver::isBallOutOfCamera(ahead)) return true;
    if (eng::Object* k = KickSceneObjects::keeper()) {
        const Vec3 kp = k->transform().position();
        if (Vec3::distance(kp, p) < 10 || Vec3::distance(kp, ahead) < 8 || Vec3::distance(kp, p) < 6) return true;
    }
    if (Vec3::distance(p, goal) < 15 && Vec3::angle(d, Vec3::forward()) > 50) return true;
    return false;
}

bool DribbleAI::mustShot(eng::Object* player) {
    GameSession* s = GameSession::instance.get();
    if (!player) return true;
    if (s && s->playerControlTime > 3) return true;
    const Vec3 p = player->transform().position(), goal = GameConfig::doorPos;
    if (Vec3::distance(p, goal) < 7 || goal.z - p.z < 6) return true;
    if (eng::Object* k = KickSceneObjects::keeper())
        if (Vec3::distance(k->transform().position(), p) < 8) return true;
    return false;
}

bool DribbleAI::blockShoot(eng::Object* player) {
    (void)player;
    return false;
}

void DribbleAI::start() {
    // Until the hops exist the holder shoots from where he took the ball: the kick is not under way.
    if (GameSession* s = GameSession::instance.get()) {
        // While shooted is false, an opponent in EnemeyPlayerAI returns to his waiting state on
        // his next update.
        s->shooted = false;
        s->isFirstBallReady = true;
        s->setHoldingBallTeamMate(&object());
    }
    ShootAI* next = setAI<ShootAI>();
    next->needSetBallPos = false;
    next->touchPoint = TouchPoint::LOW;
}
