/*
 * Logs the sign-in request and answers it with a message box that has no callbacks.
 */
#include "services/ConnectGPlayAlert.h"

#include "core/LM.h"
#include "core/ui/Alert.h"
#include "engine/core/Log.h"

Alert* ConnectGPlayAlert::create() {
    eng::Log::info("games service sign-in asked: no games-service plug-in in this build");
    return Alert::create(LM::getText("gPlayUnavailable"), nullptr, nullptr, false);
}
