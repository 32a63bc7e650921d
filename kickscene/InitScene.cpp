#include "kickscene/InitScene.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "kickscene/ACam.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/KickStadium.h"
#include "kickscene/LevelData.h"
#include "kickscene/LevelManager.h"

void InitScene::awake() { instance = this; }

LevelData* InitScene::levelData() const { return LevelManager::instance().getDataByLevel(GameSession::level()); }

void InitScene::start() { setUpCameraAndBall(); }

void InitScene::setUpCameraAndBall() {
    LevelData* d = levelData();
    if (!d) {
        eng::Log::warn("kick scene: no situation for level " + std::to_string(GameSession::level()));
        return;
    }
    if (KickStadium* s = stadium.get()) s->setGround(d->groundID);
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
