#include "modes/AcademyLevelManager.h"

#include "engine/core/Random.h"

LevelData* AcademyLevelManager::getLevelData(int level) {
    auto& slot = _levels[level];
    if (!slot) {
        // A free kick against the keeper that moves further out and wider with the level.
        slot = std::make_shared<LevelData>();
        slot->level = level;
        slot->kickType = KickType::FREEKICK;
        slot->haveKeeper = true;
        slot->ballNoDribble = true;
        float depth = 0.35f + 0.03f * static_cast<float>(level > 10 ? 10 : level);
        slot->ballPos = eng::Vec3(eng::Random::range(-0.5f, 0.5f), 0, depth);
        slot->playerWallNum = level >= 3 ? 3 : 0;
    }
    return slot.get();
}
