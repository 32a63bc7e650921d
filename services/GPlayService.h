#pragma once
// The games service (sign-in, achievements, leaderboards). This build has no
// native games-service plug-in: sign-in requests are logged and the service
// stays disconnected, so every caller takes its "not connected" path.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <functional>
#include <string>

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
    /** Raised when the player has signed in. */
    eng::Event<> OnConnectSuccessHandler;

    /** Signed in (never in this build). */
    bool isReady() const { return connected; }
    /** Submits a score to a leaderboard; callBack hears once whether it was recorded. Without a
     *  games-service plug-in nothing can be recorded: it logs so and reports failure. */
    void SubmitScore(const std::string& boardID, int score, std::function<void(bool)> callBack);
    /** Opens the service's screen of a leaderboard (logged only: no plug-in in this build). */
    void ShowLeaderBoard(const std::string& boardID);

    /** When already connected runs the connected handling at once; otherwise writes "start connect "
     *  to the debug log and asks the plug-in to connect. */
    void ConnectService();
    /** Asks the plug-in to reset all of the player's achievements. */
    void ClearAchivements();
    /** Asks the plug-in to forget the default games-service account. */
    static void clearDefaultAccount();
    /** What runs once the service is connected. */
    void onConnected();
    void awake() override;
};
