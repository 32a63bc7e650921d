#include "debug/ShowInDebugMode.h"

#include "core/GameConfig.h"
#include "engine/core/Object.h"

void ShowInDebugMode::start() {
    object().setActive(GameConfig::IS_DEBUG);
}

void clearCacheBtn::start() {
    object().setActive(GameConfig::IS_DEBUG);
}
