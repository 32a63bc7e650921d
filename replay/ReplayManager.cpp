/*
 * Appends events to the static shared recording, which awake creates only when none exists.
 */
#include "replay/ReplayManager.h"

void ReplayManager::addEvent(const ReplayEventData& e) {
    if (!data || data->events.size() >= MAX_EVENTS) return;
    data->events.push_back(e);
}

void ReplayManager::awake() {
    instance = this;
    if (!data) data = std::make_shared<ReplayData>();
}
