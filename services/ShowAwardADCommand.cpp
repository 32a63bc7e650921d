/*
 * Answers a request for a rewarded video with a log line alone; callBack is never run.
 */
#include "services/ShowAwardADCommand.h"

#include "engine/core/Log.h"

void ShowAwardADCommand::excute(std::function<void()> callBack, float callBackDelay) {
    (void)callBack;
    (void)callBackDelay;
    eng::Log::info("rewarded video asked: no rewarded-video network in this build, nothing is granted");
}
