/*
 * Ends a running career, destroying the session object last and only when there is one.
 */
#include "core/ui/QuitLeagueCommand.h"

#include "engine/core/Object.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/ScreenLinks.h"
#include "progression/EnergyControler.h"

void QuitLeagueCommand::excute() {
    EnergyControler::destroy();
    // An unset opener throws here, before the career record is cleared.
    screenLinks().hideTopBar();
    CookieForLeague::clearCurrentLeagueData();
    if (LeagueSession::hasInstance()) eng::Object::destroy(&LeagueSession::instance().object());
}
