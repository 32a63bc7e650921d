#pragma once
// The games service (sign-in, score boards, achievements) and the picture
// services beside it (screenshots, sharing, saving), over their seams
// (GamesServicePlugin, PictureSharing). On this computer the games service
// is a local profile in the data folder and pictures are files under
// <data folder>/pictures; see LocalGamesProfile and PictureSharing.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include "services/GamesServicePlugin.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSlot.h"
#include "services/ui/PictureSharing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Texture;
}

/** Persistent games-service client (persistent-singleton rule at creation). */
class GPlayService : public eng::Component {
public:
    using OnConnectResultDelegate = eng::Event<>;

    static inline const std::string LEADERBOARD_ID_FOR_TOTAL_GOALS = ServiceSettings::BOARD_TOTAL_GOALS;
    static inline const std::string LEADERBOARD_ID_FOR_TOTAL_ASSISTS = ServiceSettings::BOARD_TOTAL_ASSISTS;
    static inline const std::string LEADERBOARD_ID_FOR_COIN_KICK = ServiceSettings::BOARD_COIN_KICK;
    static inline const std::string LEADERBOARD_LEADERBOARD_FOR_MARKET_VALUE = ServiceSettings::BOARD_MARKET_VALUE;
    /** Game seconds after the service starts when a player who signed in before is signed in again. */
    static constexpr float AUTO_CONNECT_DELAY = 0.2f;

    static inline eng::Weak<GPlayService> instance;
    /** Raised when a player is signed in, and when a sign-in failed. Screens add a handler before
     *  asking for a sign-in and remove it in the handler and when they go. */
    OnConnectResultDelegate OnConnectSuccessHandler;
    OnConnectResultDelegate OnConnectFailHandler;
    /** The handler of the pending score submission; empty when none. */
    std::function<void(bool)> submitScoreCallBack;
    /** The signed-in player. */
    GamesServicePlugin::Player currentPlayer;
    /** The service's debug lines, each followed by a line break (the debug panel shows them). */
    std::string debugLog;

    bool isReady() const;
    /** Signs in: at once when already signed in, else asks the service. */
    void ConnectService();
    /** Submits a score; callBack hears once whether it was kept. A new submission replaces a pending
     *  handler, which then never runs. */
    void SubmitScore(const std::string& boardID, int score, std::function<void(bool)> callBack);
    /** Opens a board's list. */
    void ShowLeaderBoard(const std::string& boardID);
    void UnlockAchivement(const std::string& id);
    void IncrementAchivement(const std::string& id, int steps);
    void ShowAchivementUI();
    /** Resets every achievement of the signed-in player. */
    void ClearAchivements();

    /** The last finished frame as a new texture (the caller owns it); null when none exists. */
    static std::shared_ptr<eng::Texture> getScreenShot();
    /** Shares a picture with a title and text; the result says where it went. */
    static PictureSharing::Result Share(const eng::Texture& image, const std::string& title, const std::string& desc);
    /** Shares a text alone (the season-end card's message); the result says where it went. */
    static PictureSharing::Result ShareText(const std::string& title, const std::string& text);
    /** Saves a picture as "SHOT_" + its date and time; the result says where. */
    static PictureSharing::Result SaveToGallery(const eng::Texture& tex);
    /** The game's store page (a setting; none on this computer). */
    static std::string PLUS_URL();
    /** Forgets the device's default games account (no such account here). */
    static void clearDefaultAccount();

    /** The games service in use (the local profile unless one was installed). */
    static GamesServicePlugin& plugin();
    /** Installs a games service (null: a fresh local profile). */
    static void setPlugin(std::unique_ptr<GamesServicePlugin> p);
    /** The picture services in use (this computer's unless installed). */
    static PictureSharing& sharing();
    static void setSharing(std::unique_ptr<PictureSharing> s);

    void awake() override;
    void start() override;
    void update() override;

private:
    void debugLine(const std::string& line);
    void onPlayerConnected();
    /** Runs fn at the next frame (the service's answers come after the ask). */
    void later(std::function<void()> fn);
    static ServiceSlot<GamesServicePlugin>& pluginSlot();
    static ServiceSlot<PictureSharing>& sharingSlot();
    bool primary_ = false;
    double autoConnectAt_ = -1;
    std::vector<std::function<void()>> later_;
    std::weak_ptr<int> submitTicket_;  ///< the pending submission
};
