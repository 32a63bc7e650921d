#pragma once
// The seam to a games service: sign-in, score boards and achievements. A
// platform build plugs its service in; this computer's is the local profile
// (LocalGamesProfile), kept in the data folder.

#include <functional>
#include <memory>
#include <string>

/** A games service. Its answers may come at once; GPlayService hands them on a frame later. */
class GamesServicePlugin {
public:
    /** The signed-in player. */
    struct Player {
        std::string name;
        std::string pictureUrl;
    };

    virtual ~GamesServicePlugin() = default;
    /** What the log says the service is. */
    virtual std::string describe() const = 0;
    virtual bool isConnected() const = 0;
    /** Signs in; done hears success, or failure with a code. */
    virtual void connect(std::function<void(bool ok, int code)> done) = 0;
    virtual Player player() const = 0;
    /** Submits a score to a board; done hears whether it was kept. */
    virtual void submitScore(const std::string& board, int score, std::function<void(bool ok)> done) = 0;
    virtual void showLeaderboard(const std::string& board) = 0;
    virtual void unlock(const std::string& id) = 0;
    virtual void increment(const std::string& id, int steps) = 0;
    virtual void showAchievements() = 0;
    virtual void resetAchievements() = 0;
};
