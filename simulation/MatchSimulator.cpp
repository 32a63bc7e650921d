#include "simulation/MatchSimulator.h"

#include "kickscene/DifficultyUtil.h"
#include "kickscene/LeagueLevelManager.h"
#include "kickscene/LevelDataCondition.h"
#include "kickscene/StartLeagueKickCommand.h"

void MatchSimulator::awake() {
    instance = this;
}

void MatchSimulator::addReplay(std::shared_ptr<ReplayData> data, bool isGoal, bool isMiss, bool isAssit) {
    if (!data) return;
    data->time = currentFullTime;
    (void)isGoal;
    (void)isAssit;
    replays.push_back({std::move(data), std::string(), isMiss ? 0 : 1});
}

void MatchSimulator::goKickScene(const MatchEventVO& vo) {
    isWaitingPlayerOperate = true;
    LevelDataCondition c;
    c.kickType = static_cast<KickType>(vo.action);
    c.isEasyShoot = playerShootTimes < DifficultyUtil::getEaseShootTimes(enemeyTeam);
    c.isGT = vo.isGoalAttempt;
    LeagueLevelManager::generate(c);
    StartLeagueKickCommand::excute(false);
}

void MatchSimulator::onPlayerOprateDone(const PlayerControlResultVO& res) {
    ++playerControlTimes;
    if (currentMatchEvent.action != 5 && currentMatchEvent.action != 6) ++playerShootTimes;
    currentMatchEvent.isWin = res.isWin;
    currentMatchEvent.isMyPlayerGoal = res.isGoal;
    currentMatchEvent.isMyPlayerAssist = res.isAssist;
    currentMatchEvent.isMyFault = res.isMyFault;
    currentMatchEvent.passNum = res.passNum;
    isWaitingPlayerOperate = false;
}
