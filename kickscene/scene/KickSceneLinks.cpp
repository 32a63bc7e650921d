#include "kickscene/scene/KickSceneLinks.h"

#include "core/ui/ScreenLinks.h"
#include "kickscene/scene/CheckIsGameOver.h"

void KickSceneLinks::registerLinks() {
    ScreenLinks& links = screenLinks();
    links.endLeagueAttempt = [] {
        if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->quickEnd();
    };
}
