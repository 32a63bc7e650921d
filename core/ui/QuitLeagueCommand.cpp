/*
 * Takes the career down step by step, ending with the session object, and skips the top bar or the
 * session when there is none.
 */
#include "core/ui/QuitLeagueCommand.h"

#include "engine/core/Object.h"

#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "progression/EnergyControler.h"
#include "progression/ui/TopMainView.h"

void QuitLeagueCommand::excute() {
    EnergyControler::destroy();
    if (TopMainView* bar = TopMainView::instance.get()) bar->hide();
    CookieForLeague::clearCurrentLeagueData();
    if (LeagueSession::hasInstance()) eng::Object::destroy(&LeagueSession::instance().object());
}
