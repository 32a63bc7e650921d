/*
 * Logs the request, reopens the more menu and returns null instead of an editor.
 */
#include "career/CustomTeamView.h"

#include "career/MoreView.h"
#include "engine/core/Log.h"

CustomTeamView* CustomTeamView::create() {
    eng::Log::info("club editor asked: it is not in this build yet");
    MoreView::create();
    return nullptr;
}
