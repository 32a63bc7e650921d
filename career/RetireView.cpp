/*
 * Builds no view, so a caller must expect null.
 */
#include "career/RetireView.h"

#include "engine/core/Log.h"

RetireView* RetireView::create() {
    eng::Log::info("retirement card asked: it is not in this build yet");
    return nullptr;
}
