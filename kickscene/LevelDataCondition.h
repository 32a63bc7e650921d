#pragma once
// What the match simulator asks of a generated league situation.

#include "kickscene/LevelData.h"

/** The request for one league chance. */
struct LevelDataCondition {
    KickType kickType = KickType::NORMAL;  ///< from the match event's action
    int cornorCamIndex = 0;                ///< not read by any operation
    bool isEasyShoot = false;              ///< the user has had few shots: make it easier
    bool isGT = false;                     ///< a goal attempt; copied into LevelData::isGT
};
