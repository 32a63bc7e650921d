/*
 * Tells whether a position has left the playable view and, in checkIsOutOfCam, turns that into a
 * lost attempt unless it is already won; while the scene, its camera or the session is missing,
 * nothing counts as out.
 */
#include "kickscene/CheckIsGameOver.h"

#include "engine/core/Object.h"
#include "kickscene/ACam.h"
#include "kickscene/GameSession.h"
#include "kickscene/InitScene.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"

void CheckIsGameOver::start() {
    if (eng::Object* b = KickSceneObjects::ball()) _orgBallPos = b->transform().position();
    instance = this;
    if (GameSession::isReplay) setEnabled(false);
}

bool CheckIsGameOver::isBallOutOfCamera(const eng::Vec3& p) {
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    GameSession* s = GameSession::instance.get();
    if (!c || !s) return false;
    LevelData* data = init->levelData();
    // Two team-mates draw the sides in by 0.2, a corner camera by 0.4, and a side camera cancels
    // this; the near edge moves by half.
    float m = s->teamMates.size() >= 2 ? 0.2f : 0.0f;
    if (data && data->isCornorCam()) m *= 2;
    if (data && data->isSideCam()) m = 0;
    if (p.x > c->getMaxX(p.z) - m || p.x < c->getMinX(p.z) + m || p.z < c->minZ() + m / 2) return true;
    if (data && data->isPass()) {
        if (p.z >= c->camMaxZ() || p.z <= c->camMinZ()) return true;
        // One team-mate at most 5 behind in z keeps a pass alive: ball at 12, mate at 7 is still
        // in. With no live team-mate it is out.
        for (const auto& mate : s->teamMates)
            if (eng::Object* o = mate.get())
                if (p.z - o->transform().position().z <= 5) return false;
        return true;
    }
    return false;
}

void CheckIsGameOver::checkIsOutOfCam() {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = KickSceneObjects::ball();
    if (!s || !b || s->isWin()) return;
    if (isBallOutOfCamera(b->transform().position())) s->setIsLose(true);
}
