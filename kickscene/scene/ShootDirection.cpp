/*
 * Keeps a dashed line on the pitch in step with the aim while the ball is dragged. start makes the
 * line only when ShoesBuff allows aiming, and reads the ball's radius once; lateUpdate then places
 * the line from the direction and power held in GameSession, or hides it when no drag is on.
 */
#include "kickscene/scene/ShootDirection.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/DashLine.h"
#include "kickscene/scene/DragBallDirtection.h"
#include "kickscene/scene/LevelManager.h"

using eng::Vec3;

// Multiplied by 7 in lateUpdate, these give dash speeds of 5, 4 and 6; a level without data counts
// as 0 and gets 6/7.
float ShootDirection::powerPercentForTuto() {
    LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    int t = d ? d->tuto : 0;
    if (t == 1) return 5.0f / 7;
    if (t == 3) return 4.0f / 7;
    return 6.0f / 7;
}

void ShootDirection::start() {
    if (ShoesBuff::canAim(World::loadedItems(), CookieForLeague::currentLeagueData().get()))
        if (eng::Object* line = eng::Templates::instantiate("dashline/DashLine")) {
            line->transform().setParent(object().parent() ? &object().parent()->transform() : nullptr, false);
            line->setActive(false);
            _dashLine = line;
        }
    _dbd = getComponent<DragBallDirtection>();
    if (eng::Object* b = KickSceneObjects::ball())
        if (auto* c = b->getComponent<eng::Collider>()) _ballRadius = c->bounds().extents.x;
}

void ShootDirection::lateUpdate() {
    eng::Object* line = _dashLine.get();
    DragBallDirtection* d = _dbd.get();
    GameSession* s = GameSession::instance.get();
    eng::Object* b = KickSceneObjects::ball();
    // When start made no line, _dashLine stays empty and the update ends here.
    if (!line || !d || !s || !b) return;
    if (!d->isDragingBall()) {
        line->setActive(false);
        return;
    }
    Vec3 a = s->shootDir;
    float q = s->powerPercent;
    Vec3 P = b->transform().position() + a * q * (d->maxDragDis + 1);
    Vec3 p1(P.x, 0.2f, P.z);
    Vec3 p2;
    eng::RaycastHit hit;
    int layer = eng::Physics::nameToLayer("boundary");
    if (layer >= 0 &&
        eng::Physics::sphereCast(p1, _ballRadius, a, &hit, maxDis, eng::Physics::getMask({"boundary"}),
                                 eng::QueryTriggers::Collide) &&
        hit.collider && hit.collider->object().layer == layer) {
        p2 = hit.point;
    } else {
        Vec3 E = p1 + a * q * maxDis;
        p2 = {E.x, 0.3f, E.z};
    }
    float y = b->transform().position().y;
    Vec3 from(p1.x, y, p1.z);
    // Once the start has reached doorPos.z, both ends are the same point, so no line runs on
    // beyond it.
    Vec3 to = p1.z >= GameConfig::doorPos.z ? from : Vec3(p2.x, y, p2.z);
    line->setActive(true);
    if (auto* dl = line->getComponent<DashLine>()) {
        dl->setPos(from, to);
        dl->scrollSpeed = 7 * (d->isRealDrag() ? q : powerPercentForTuto());
    }
}
