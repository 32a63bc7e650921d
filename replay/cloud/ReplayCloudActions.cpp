/*
 * Opens the upload dialog, and passes a like to the store manager when one exists, noting it
 * through CookieForReplay either way.
 */
#include "replay/cloud/ReplayCloudActions.h"

#include "replay/CookieForReplay.h"
#include "replay/cloud/AWSManager.h"
#include "replay/cloud/UploadReplayView.h"

void ReplayCloudActions::openUpload(std::function<void()> onClose) {
    UploadReplayView::create(std::move(onClose));
}

void ReplayCloudActions::like(const std::string& cloudReplayName) {
    if (AWSManager* cloud = AWSManager::instance.get()) cloud->like(cloudReplayName);
    CookieForReplay::addLikedReplay(cloudReplayName);
}
