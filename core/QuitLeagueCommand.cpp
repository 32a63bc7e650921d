/*
 * Destroys the energy controller, then hides the top bar if there is one.
 */
#include "core/QuitLeagueCommand.h"

#include "progression/EnergyControler.h"
#include "progression/TopMainView.h"

void QuitLeagueCommand::excute() {
    EnergyControler::destroy();
    if (TopMainView* bar = TopMainView::instance.get()) bar->hide();
}
