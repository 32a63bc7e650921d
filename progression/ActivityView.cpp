/*
 * Answers a request for the hub with a log line.
 */
#include "progression/ActivityView.h"

#include "engine/core/Log.h"

ActivityView* ActivityView::create() {
    eng::Log::info("activity hub asked: it is not in this build yet");
    return nullptr;
}
