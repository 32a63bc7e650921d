/*
 * Logs the request and returns null, so callers must handle that.
 */
#include "career/LeagueHistoryView.h"

#include "engine/core/Log.h"

LeagueHistoryView* LeagueHistoryView::create() {
    eng::Log::info("history screen asked: it is not in this build yet");
    return nullptr;
}
