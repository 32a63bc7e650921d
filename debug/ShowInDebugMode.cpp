#include "debug/ShowInDebugMode.h"

#include "engine/core/Object.h"

#include "core/GameConfig.h"

void ShowInDebugMode::start() {
    object().setActive(GameConfig::IS_DEBUG);
}

void clearCacheBtn::start() {
    object().setActive(GameConfig::IS_DEBUG);
}
