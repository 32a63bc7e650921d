/*
 * Draws a training level's kick set-up at random on its first request and hands the same one back
 * until a reset. getLevelData fills camera, pitch and target, then setShootData fills ball, wall
 * and wind and has the last word on the keeper. The level number sets the difficulty, while the
 * running count of levels made sets the ball's side and the camera cycle. That count outlives a
 * reset, so a lone level drawn afresh gets the other side.
 */
#include "modes/AcademyLevelManager.h"

#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

#include <algorithm>

using eng::Random;

namespace {

/** A whole number from a to b, both included. */
int wholeFrom(int a, int b) {
    // range leaves out its upper whole number, hence the + 1: wholeFrom(1, 4) gives 1, 2, 3 or 4.
    return Random::range(a, b + 1);
}

template <class A>
auto drawFrom(const A& arr) {
    return arr[static_cast<size_t>(Random::range(0, static_cast<int>(arr.size())))];
}

}  // namespace

LevelData* AcademyLevelManager::getLevelData(TrainingLevels& levels, int level) {
    auto& slot = levels.made[level];
    if (slot) return slot.get();
    const int made = ++levels.madeCount;
    auto data = std::make_shared<LevelData>();
    data->level = level;
    data->haveKeeper = false;
    data->groundID = wholeFrom(1, 4);
    data->bullEye = true;
    const float r = Random::value();
    // The cycle holds FORWARD too, so a low draw can still give the forward camera: made 3 gives 3
    // % 3 = 0, FORWARD, and made 4 gives LEFT_SIDE.
    if (r > FORWARD_CAM_CHANCE_ABOVE)
        data->camType = CamType::FORWARD;
    else
        data->camType = camTypes[static_cast<size_t>(made % 3)];
    if (level <= 1) data->camType = CamType::FORWARD;
    data->forwardCamType = drawFrom(forwardCamTypes);
    data->haveKeeper = false;
    data->keeperDis = KEEPER_DIS;
    setShootData(*data, level, made);
    slot = std::move(data);
    return slot.get();
}

void AcademyLevelManager::reset(TrainingLevels& levels) {
    // The levels move over together with their shared pointers, so LevelData pointers handed out
    // earlier stay valid; clear then leaves the moved-from container in a known empty state.
    levels.retired.push_back(std::move(levels.made));
    levels.made.clear();
    while (levels.retired.size() > KEPT_RESETS) levels.retired.pop_front();
}

void AcademyLevelManager::setShootData(LevelData& data, int level, int made) {
    data.kickType = KickType::FREEKICK;
    // At level 50 the blend is 0.5 and the depth 0.25 + 0.35 × 0.5 = 0.425; from level 100 it
    // stays at 0.6, before the spread added below.
    const float blend = std::min(static_cast<float>(level) / DEPTH_FULL_LEVEL, 1.0f);
    const float depth = std::min(DEPTH_BASE + DEPTH_RISE * blend, DEPTH_CAP);
    // The ball takes the other side of the goal's centre line from the level before.
    const float x = made % 2 != 0 ? Random::range(0.0f, SIDE_SPREAD) : Random::range(-SIDE_SPREAD, 0.0f);
    data.ballPos = eng::Vec3(x, 0, depth + Random::range(-DEPTH_SPREAD, DEPTH_SPREAD));
    // A wall of 6 to 8 and a keeper are what levels from 16 on keep; the bands below replace one
    // or both for lower levels.
    data.playerWallNum = wholeFrom(6, 8);
    data.useModel = true;
    data.ballNoDribble = true;
    data.ballComeTime = 0;
    data.haveKeeper = true;
    if (level <= 3) {
        data.playerWallNum = 0;
        data.haveKeeper = false;
    } else if (level <= 6) {
        data.playerWallNum = wholeFrom(2, 3);
        data.haveKeeper = false;
    } else if (level <= 9) {
        data.playerWallNum = 0;
    } else if (level <= 12) {
        data.playerWallNum = wholeFrom(1, 2);
    } else if (level <= 15) {
        data.playerWallNum = wholeFrom(3, 4);
    }
    if (level >= WIND_LEVEL && Random::value() < WIND_CHANCE) setWind(data);
    if (level >= PLAYED_IN_LEVEL && Random::value() <= PLAYED_IN_CHANCE) {
        data.ballComeTime = 1;
        data.kickType = KickType::NORMAL;
        data.ballNoDribble = true;
    }
}

void AcademyLevelManager::setWind(LevelData& vo) {
    vo.wind = Random::value();
    const float dx = Random::range(-1.0f, 1.0f);
    const float dz = Random::range(-1.0f, 1.0f);
    eng::Vec3 dir(dx, 0, dz);
    // A zero direction stays zero: no push.
    dir = dir.sqrMagnitude() > 0 ? dir.normalized() : eng::Vec3();
    // Normalising took away the draw's length, so the strength comes from wind alone: 0.5 gives
    // 0.8 × 0.5 + 0.2 = 0.6.
    vo.windVel = dir * (WIND_SCALE * vo.wind + WIND_BASE);
}

void AcademyLevelManager::setAwardData(LevelData& data) {
    data.kickType = KickType::NORMAL;
    data.camType = CamType::FORWARD;
    data.forwardCamType = ForwardCamType::MIDDLE;
    data.ballComeTime = 0;
    data.ballPos = eng::Vec3(0, 0, Random::range(0.7f, 0.8f));
    data.ballNoDribble = true;
    data.useModel = true;
    data.playerWallNum = 0;
    data.wind = 0;
    data.windVel = {};
    data.enemeys.clear();
    data.friends.clear();
    data.bullEye = false;
    data.showBezier = true;
    // These two go to the session's attempt, not to data, so the call changes shared state as
    // well.
    GameSession::sceneAttempt().showBezier = true;
    GameSession::sceneAttempt().hitBullEyeNum = 0;
}

void AcademyLevelManager::setPassData(LevelData& data, int level) {
    data.kickType = KickType::PASS;
    data.camType = drawFrom(camTypes);
    data.forwardCamType = drawFrom(forwardCamTypes);
    data.bullEye = false;
    // Half the gap between ball and team-mate: level 20 gives (0.3 + 0.3 × 0.5) / 2 = 0.225, so
    // the ball lies near 0.725 and the mate near 0.275.
    const float h = std::min(0.3f + 0.3f * std::min(static_cast<float>(level) / 40.0f, 1.0f), 0.6f) / 2;
    const float bx = Random::range(-0.65f, 0.65f);
    data.ballPos = eng::Vec3(bx, 0, 0.5f + h + Random::range(-DEPTH_SPREAD, DEPTH_SPREAD));
    const float fx = Random::range(-0.65f, 0.65f);
    data.friends = {eng::Vec3(fx, 0, 0.5f - h + Random::range(-DEPTH_SPREAD, DEPTH_SPREAD))};
    data.ballComeTime = 0;
    data.ballNoDribble = true;
    data.useModel = true;
    if (level >= WIND_LEVEL) {
        if (Random::value() < 0.5f) setWind(data);
        if (Random::value() < 0.5f) data.ballComeTime = 1;
        data.ballNoDribble = Random::value() < 0.5f;
    }
    data.playerWallNum = wholeFrom(4, 7);
}

void AcademyLevelManager::setDribbleData(LevelData& data, int level, const LeagueStatusVO* career) {
    data.kickType = KickType::DRIBBLE;
    static constexpr std::array<CamType, 3> cams = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::RIGHT_SIDE};
    data.camType = drawFrom(cams);
    data.forwardCamType = drawFrom(forwardCamTypes);
    data.haveKeeper = false;
    const int round = career ? career->round : 1;
    // Adding 4 keeps a negative round in range: round 1 gives pitch 2, round 4 pitch 1, round -1
    // pitch 4.
    data.groundID = ((round % 4) + 4) % 4 + 1;
    data.bullEye = false;
    const int defenders = std::min(5, level / 15 + 2);
    // A negative count would turn into a huge size_t, hence the floor at 0. The cap of 5 is
    // reached at level 45.
    data.enemeys.assign(static_cast<size_t>(std::max(defenders, 0)), eng::Vec3());
    data.ballPos = eng::Vec3(Random::range(-0.5f, 0.5f), 0, Random::range(0.7f, 0.8f));
}

void AcademyLevelManager::setCornorData(LevelData& data, int level) {
    (void)data;
    (void)level;
}
