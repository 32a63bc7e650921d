/*
 * Prepares the stage for one attempt. On start it looks up the situation of the current level,
 * switches on one camera and lets that camera put the ball, then works out where the keeper
 * stands. The camera step must come first, because the keeper's spot is computed from the ball's
 * position. Both steps look the situation up for themselves and return early when there is none.
 */
#include "kickscene/InitScene.h"

#include "ai/keeper/KeeperAI.h"
#include "ai/keeper/KeeperPenaltyAI.h"
#include "ai/APlayer.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "kickscene/Randomor.h"
#include "engine/core/Object.h"
#include "kickscene/ACam.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/KickStadium.h"
#include "kickscene/LevelData.h"
#include "kickscene/LevelManager.h"

#include <cmath>

void InitScene::awake() { instance = this; }

LevelData* InitScene::levelData() const { return LevelManager::instance().getDataByLevel(GameSession::level()); }

void InitScene::start() {
    setUpCameraAndBall();
    initKeeper();
}

void InitScene::setUpCameraAndBall() {
    LevelData* d = levelData();
    if (!d) {
        eng::Log::warn("kick scene: no situation for level " + std::to_string(GameSession::level()));
        return;
    }
    if (KickStadium* s = stadium.get()) s->setGround(d->groundID);
    // A negative type turns into a huge size_t, so this one test sends every out-of-range type to
    // camera 0.
    size_t chosen = static_cast<size_t>(d->camType);
    if (chosen >= cams.size()) chosen = 0;
    for (size_t i = 0; i < cams.size(); ++i)
        if (ACam* c = cams[i].get()) c->setCamOn(i == chosen);
    ACam* cam = cams[chosen].get();
    if (!cam) return;
    enableCam = cam;
    cam->init();
    cam->putBall(KickSceneObjects::door(), KickSceneObjects::ball());
}

namespace {
// Sets the rigid body as well as the transform, so that the two agree on the new spot at once.
void putKeeper(eng::Object* k, const eng::Vec3& p) {
    if (auto* rb = k->getComponent<eng::Rigidbody>()) rb->setPosition(p);
    k->transform().setPosition(p);
}
} // namespace

void InitScene::initKeeper() {
    LevelData* d = levelData();
    eng::Object* k = KickSceneObjects::keeper();
    eng::Object* doorObj = KickSceneObjects::door();
    eng::Object* ballObj = KickSceneObjects::ball();
    if (!d || !k || !doorObj || !ballObj) return;
    if (!d->haveKeeper) {
        k->setActive(false);
        eng::Object::destroy(k);
        return;
    }
    if (d->isPenalty()) {
        // The penalty keeper is the keeper's one state (whichever state the scene's keeper is in now).
        KeeperPenaltyAI* pen = k->addComponent<KeeperPenaltyAI>();
        // Any other AI on the keeper would compete with the penalty one, so each is destroyed.
        for (BaseAI* ai : k->getComponents<BaseAI>())
            if (ai != pen) eng::Object::destroy(ai);
    }
    const eng::Vec3 G = doorObj->transform().position(), B = ballObj->transform().position();
    eng::Vec3 dir(G.x - B.x, 0, G.z - B.z);
    dir = dir.normalized();
    // Steps back from the goal towards the ball: with the goal at z 0, the ball straight ahead at
    // z -20 and keeperDis 2, P.z is -2. A keeperDis of 0.2 would give -0.2, which the next line
    // moves to -0.5.
    eng::Vec3 P = G - dir * d->keeperDis;
    if (P.z > G.z - 0.5f) P.z = G.z - 0.5f;
    putKeeper(k, {P.x, 0, P.z});
    if (auto* body = k->getComponent<APlayer>()) body->isKeeper = true;
    k->setActive(true);
    // The facing is taken from P, and the moves below change the position only. A zero vector has
    // no direction, so the rotation is then left alone.
    eng::Vec3 face(B.x - P.x, 0, B.z - P.z);
    if (face.sqrMagnitude() > 0) k->transform().setRotation(eng::Quat::lookRotation(face.normalized()));
    if (d->isPenalty() || d->isCornor()) {
        putKeeper(k, {G.x, 0, G.z - 1.3f});
        return;
    }
    KeeperAI* ai = k->getComponent<KeeperAI>();
    if (!ai) return;
    if (d->isSideLine()) {
        putKeeper(k, {G.x, 0, G.z - 1.3f});
        putKeeper(k, ai->getStandPoint(0.25f));
        return;
    }
    eng::Vec3 s = ai->getStandPoint(d->isFreeKick() ? 0.1f : 1.0f);
    // The number handed over comes from the keeper's computed spot: P of (1, 0, -2) gives 3.
    Randomor r(std::fabs(P.x) + std::fabs(P.z));
    putKeeper(k, s + eng::Vec3(-1, 0, 0) * r.Range(-1.0f, 1.0f));
}
