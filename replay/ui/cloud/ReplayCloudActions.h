#pragma once
// The one seam between the replay screen and the cloud store: the upload
// dialog of a local replay and the like of a cloud replay. The replay screen
// asks only this; the cloud work fills it in.

#include <functional>
#include <string>

/** What the replay screen asks of the cloud store (static). */
class ReplayCloudActions {
public:
    /** Opens the upload dialog of the local replay being played; onClose runs when it closes. */
    static void openUpload(std::function<void()> onClose);
    /** Likes a cloud replay and notes it in the liked list. */
    static void like(const std::string& cloudReplayName);
};
