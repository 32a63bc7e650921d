#pragma once
// The games service (sign-in, achievements, leaderboards). This build has no
// native games-service plug-in: sign-in requests are logged and the service
// stays disconnected, so every caller takes its "not connected" path.

#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace eng {
class Texture;
}

/** Persistent games-service client (persistent-singleton rule at creation). */
class GPlayService : public eng::Component {
public:
    static inline eng::Weak<GPlayService> instance;
    /** Signed in to the games service. */
    bool connected = false;
    /** Sign-in requests handed to the plug-in in this run. */
    int connectRequests = 0;
    /** The service's own debug log (shown by the debug panel). */
    std::string debugLog;

    /** When already connected runs the connected handling at once; otherwise writes "start connect "
     *  to the debug log and asks the plug-in to connect. */
    void ConnectService();
    /** Asks the plug-in to reset all of the player's achievements. */
    void ClearAchivements();
    /** Asks the plug-in to forget the default games-service account. */
    static void clearDefaultAccount();
    /** The last drawn frame as a picture (for sharing); null when nothing is drawn (headless). */
    static std::shared_ptr<eng::Texture> getScreenShot();
    /** What runs once the service is connected. */
    void onConnected();
    void awake() override;
};
