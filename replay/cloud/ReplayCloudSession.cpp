/*
 * Drops the newest pages together with the cursor that walked them, so that page numbers and
 * cursor start over in step.
 */
#include "replay/cloud/ReplayCloudSession.h"

#include "replay/cloud/AWSManager.h"

void ReplayCloudSession::reset() {
    dic.clear();
    ++generation_;
    if (AWSManager* cloud = AWSManager::instance.get()) cloud->lastKeyEvaluated = nlohmann::json::object();
}
