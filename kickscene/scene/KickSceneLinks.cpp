/*
 * Fills the screen links with small lambdas that forward to the kick scene's builder, commands and
 * views; registerLinks() must run before a screen uses one of them.
 */
#include "kickscene/scene/KickSceneLinks.h"

#include "core/ui/ScreenLinks.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/ChooseMissionView.h"
#include "kickscene/scene/KickSceneBuilder.h"
#include "kickscene/scene/StartAcademyCommand.h"
#include "kickscene/scene/StartChallengeCommand.h"

void KickSceneLinks::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.buildKickScene = [](AttemptSession& session) { KickSceneBuilder::build(session); };
    links.startChallenge = [](int pageID) { StartChallengeCommand::excute(pageID); };
    links.missionPicker = [] { ChooseMissionView::create(); };
    links.startAcademy = [](bool fromStartPage) { StartAcademyCommand::excute(fromStartPage); };
    links.endLeagueAttempt = [] {
        // Without a live outcome checker the handle gives null and the request does nothing.
        if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->quickEnd();
    };
}
