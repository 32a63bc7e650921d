/*
 * Holds the one shared table of openers and reports which of them are still empty. Start-up code
 * fills the table through the reference it gets here, and callers later read the same object.
 */
#include "core/ui/ScreenLinks.h"

std::vector<std::string> ScreenLinks::unset() const {
    std::vector<std::string> out;
    // Generic because the openers have different signatures; each is only tested for being empty,
    // never called.
    const auto check = [&out](const auto& opener, const char* name) {
        if (!opener) out.emplace_back(name);
    };
    // This list is kept by hand in the order of the struct. An opener added there without a line
    // here would never be reported, and would show up only when a call to it throws.
    check(addServices, "addServices");
    check(clearGamesAccount, "clearGamesAccount");
    check(connectGamesService, "connectGamesService");
    check(clearAchievements, "clearAchievements");
    check(careerSlots, "careerSlots");
    check(careerHub, "careerHub");
    check(seasonEnd, "seasonEnd");
    check(moreMenu, "moreMenu");
    check(roundResults, "roundResults");
    check(addKeeperBody, "addKeeperBody");
    check(addFieldBody, "addFieldBody");
    check(addBrain, "addBrain");
    check(addWallBrain, "addWallBrain");
    check(addForwardRunBrain, "addForwardRunBrain");
    check(makePenaltyKeeper, "makePenaltyKeeper");
    check(keeperStandPoint, "keeperStandPoint");
    check(setUpCurveShot, "setUpCurveShot");
    check(isCurveShot, "isCurveShot");
    check(kickerShoots, "kickerShoots");
    check(setWaitingRun, "setWaitingRun");
    check(setRunDestination, "setRunDestination");
    check(buildKickScene, "buildKickScene");
    check(startChallenge, "startChallenge");
    check(missionPicker, "missionPicker");
    check(startAcademy, "startAcademy");
    check(endLeagueAttempt, "endLeagueAttempt");
    check(buildReplayScreen, "buildReplayScreen");
    check(recordReplayEvent, "recordReplayEvent");
    check(stopReplayRecording, "stopReplayRecording");
    check(replayLibrary, "replayLibrary");
    check(coinShop, "coinShop");
    check(showTopBar, "showTopBar");
    check(hideTopBar, "hideTopBar");
    check(eventList, "eventList");
    check(coinKick, "coinKick");
    check(arcadeResult, "arcadeResult");
    check(buildTrainingHud, "buildTrainingHud");
    check(buildTargets, "buildTargets");
    check(shownTargetPos, "shownTargetPos");
    check(showTargetForReplay, "showTargetForReplay");
    check(showTargetHitForReplay, "showTargetHitForReplay");
    check(eventMatchResult, "eventMatchResult");
    return out;
}

ScreenLinks& screenLinks() {
    // Built on the first call, so the table exists however early in start-up someone asks for it.
    static ScreenLinks links;
    return links;
}
