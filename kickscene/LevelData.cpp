/*
 * Derives a level's page and answers questions about a kick from its stored fields, without
 * changing them.
 */
#include "kickscene/LevelData.h"

int LevelData::page() const {
    if (level <= 0) return level == 0 ? 0 : -((-level) / 5);
    // Adding 4 rounds up: levels 1 to 5 give page 1, level 6 gives 10 / 5 = 2.
    return (level + 4) / 5;
}

bool LevelData::isBallStatic() const {
    return kickType == KickType::CORNOR || kickType == KickType::FREEKICK || kickType == KickType::PENALTY ||
           (ballNoDribble && ballComeTime == 0);
}

bool LevelData::needDribble() const {
    return ballComeTime == 0 && !enemeys.empty() && playerWallNum <= 0 && kickType != KickType::PENALTY;
}

KickType LevelData::getKickType(bool isCornor, bool isPass, bool isDribble) {
    return (isCornor || isPass || isDribble) ? KickType::DRIBBLE : KickType::NORMAL;
}
