/*
 * Logs the request and returns null, so callers must handle null.
 */
#include "progression/SkillView.h"

#include "engine/core/Log.h"

SkillView* SkillView::create(bool) {
    eng::Log::info("skills screen asked: it is not in this build yet");
    return nullptr;
}
