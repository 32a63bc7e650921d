#include "replay/cloud/AWSManager.h"

#include "engine/core/Log.h"

void AWSManager::like(const std::string& replayName) {
    eng::Log::info("cloud replays: like of " + replayName.substr(0, 255) + " not sent (no cloud store in this build)");
}
