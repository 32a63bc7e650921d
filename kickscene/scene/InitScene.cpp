/*
 * Sets up an attempt in the order camera, ball, keeper, players. The order matters, since the
 * chosen camera places the ball and the keeper's spot is worked out from the ball. awake()
 * publishes the instance through which other classes reach enableCam. In a replay start() switches
 * the component off before placing anything, and a level without data stops it with a warning.
 */
#include "kickscene/scene/InitScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include "ai/GeometryUtil.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/Randomor.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/PutPlayer.h"

#include <cmath>

using eng::Vec3;

void InitScene::awake() {
    instance = this;
}

LevelData* InitScene::levelData() const {
    return LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
}

// Ids 1 to 4 pass through; 0 or 5 gives 3.
int InitScene::groundLook(int groundID) {
    return groundID < 1 || groundID > GROUND_LOOKS ? DEFAULT_GROUND : groundID;
}

void InitScene::start() {
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    if (!door) door = KickSceneObjects::door();
    if (!ball) ball = KickSceneObjects::ball();
    if (!keeper) keeper = KickSceneObjects::keeper();
    if (!levelData()) {
        eng::Log::warn("kick scene: no situation for level " + std::to_string(GameSession::sceneAttempt().level));
        return;
    }
    initCam();
    initBall();
    initKeeper();
    initPlayers();
}

// Uses the door and ball handles as they stand; the look-up that fills them is in start().
void InitScene::setUpCameraAndBall() {
    if (!levelData()) return;
    initCam();
    initBall();
}

void InitScene::initCam() {
    LevelData* d = levelData();
    if (!d) return;
    if (KickStadium* s = stadium.get()) s->setGround(groundLook(d->groundID));
    camType = d->camType;
    const size_t chosen = static_cast<size_t>(camType);
    for (size_t i = 0; i < cams.size(); ++i)
        if (ACam* c = cams[i].get()) c->setCamOn(false);
    // If the slot for this type is empty, enableCam keeps its earlier value and that camera is
    // switched back on.
    if (chosen < cams.size() && cams[chosen]) enableCam = cams[chosen];
    ACam* cam = enableCam.get();
    if (!cam) return;
    cam->setCamOn(true);
    if (d->isDribble())
        if (eng::Camera* c = cam->cam()) c->orthographicSize = DRIBBLE_CAM_SIZE;
    cam->init();
}

void InitScene::initBall() {
    if (ACam* cam = enableCam.get()) cam->putBall(door.get(), ball.get());
}

namespace {

// Body and transform move together, so physics and scene agree on his place at once.
void putKeeper(eng::Object* k, const Vec3& p) {
    if (auto* rb = k->getComponent<eng::Rigidbody>()) rb->setPosition(p);
    k->transform().setPosition(p);
}

}  // namespace

void InitScene::initKeeper() {
    LevelData* d = levelData();
    eng::Object* k = keeper.get();
    eng::Object* g = door.get();
    eng::Object* b = ball.get();
    if (!d || !k) return;
    if (!d->haveKeeper) {
        k->setActive(false);
        eng::Object::destroy(k);
        return;
    }
    if (!g || !b) return;
    if (d->isPenalty()) {
        // The penalty keeper is the keeper's one state (whichever state the scene's keeper is in now).
        screenLinks().makePenaltyKeeper(*k);
    }
    const Vec3 G = g->transform().position(), B = b->transform().position();
    const Vec3 dir = ai::flatDir(B, G);
    // Steps from the goal centre back toward the ball: with keeperDis 3 and the ball straight in
    // front, he stands 3 m out. From a tight angle the same 3 m may leave just 0.2 m of depth,
    // which the next line raises to 0.5.
    Vec3 P = G - dir * d->keeperDis;
    if (P.z > G.z - KEEPER_LINE_MARGIN) P.z = G.z - KEEPER_LINE_MARGIN;
    putKeeper(k, {P.x, 0, P.z});
    if (KickBody* body = k->getComponent<KickBody>()) body->isKeeper = true;
    k->setActive(true);
    ai::faceFlat(k->transform(), B);
    const Vec3 setPiece(G.x, 0, G.z - KEEPER_SET_PIECE_DEPTH);
    if (d->isPenalty() || d->isCornor()) {
        putKeeper(k, setPiece);
        return;
    }
    // A body without the keeper's AI stays where he was put; his AI's stand point depends on where
    // he stands.
    const auto& standPoint = screenLinks().keeperStandPoint;
    // The dereferences below rely on this check.
    if (!standPoint(*k, 0)) return;
    if (d->isSideLine()) {
        putKeeper(k, setPiece);
        // He is moved to the set-piece spot first because the stand point is worked out from where
        // he stands.
        putKeeper(k, *standPoint(*k, 0.25f));
        return;
    }
    // His stand point, moved up to a metre sideways, the same for the same chance.
    const Vec3 s = *standPoint(*k, d->isFreeKick() ? 0.1f : 1.0f);
    // The seed uses P, the spot computed before his AI had a say, and not s: x -2 and z 48 give
    // 50.
    Randomor r(std::fabs(P.x) + std::fabs(P.z), ChanceSeed::current());
    putKeeper(k, s + Vec3(-1, 0, 0) * r.Range(-1.0f, 1.0f));
}

// Called last in start(), so PutPlayer runs with the ball and keeper already placed.
void InitScene::initPlayers() {
    // A switched-off placing (a bare scene for a test of the ball alone) puts nobody.
    if (PutPlayer* p = putPlayer.get())
        if (p->enabled()) p->put();
}
