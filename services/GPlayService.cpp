#include "services/GPlayService.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

void GPlayService::ConnectService() {
    if (connected) {
        onConnected();
        return;
    }
    debugLog += "start connect \n";
    ++connectRequests;
    eng::Log::info("games service: sign-in asked (no games-service plug-in in this build)");
}

void GPlayService::ClearAchivements() { eng::Log::info("games service: reset of the achievements asked"); }

void GPlayService::clearDefaultAccount() { eng::Log::info("games service: default account cleared"); }

void GPlayService::onConnected() {
    debugLog += "connected\n";
    OnConnectSuccessHandler();
}

void GPlayService::SubmitScore(const std::string& boardID, int score, std::function<void(bool)> callBack) {
    debugLog += "Score " + std::to_string(score) + " Submited for " + boardID + "\n";
    eng::Log::info("games service: score not submitted (no games-service plug-in in this build)");
    if (callBack) callBack(false);
}

void GPlayService::ShowLeaderBoard(const std::string& boardID) {
    eng::Log::info("games service: leaderboard " + boardID + " asked (no games-service plug-in in this build)");
}

void GPlayService::awake() { eng::claimPersistentInstance(this, instance); }
