#include "replay/ui/cloud/ReplayCloudActions.h"

#include "replay/CookieForReplay.h"
#include "replay/cloud/AWSManager.h"
#include "replay/ui/cloud/UploadReplayView.h"

void ReplayCloudActions::openUpload(std::function<void()> onClose) {
    // A dialog that could not be made closes at once, so the caller never waits on it.
    std::function<void()> closed = onClose;
    if (!UploadReplayView::create(std::move(onClose)) && closed) closed();
}

void ReplayCloudActions::like(const std::string& cloudReplayName) {
    if (AWSManager* cloud = AWSManager::instance.get()) cloud->like(cloudReplayName);
    CookieForReplay::addLikedReplay(cloudReplayName);
}
