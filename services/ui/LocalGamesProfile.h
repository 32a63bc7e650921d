#pragma once
// The games service of this computer: a local profile in the data folder
// (<data folder>/gamesservice/profile.xml). Signing in succeeds when the
// profile can be written there; boards keep their ten best scores (name,
// score, date); unlocks and steps are kept. There is no online account:
// nothing leaves the computer, and the boards hold only this computer's
// scores. The board and achievement screens are plain local lists.

#include "services/GamesServicePlugin.h"
#include "services/LocalGamesProfileVO.h"

#include <string>

/** The local profile (the desktop's games service). */
class LocalGamesProfile : public GamesServicePlugin {
public:
    /** Scores a board keeps. */
    static constexpr int BOARD_SIZE = 10;
    /** Sign-in failure code: the profile could not be written. */
    static constexpr int CODE_STORE_NOT_WRITABLE = 1;

    /** The profile's file. */
    static std::string storePath();
    /** The name scores are kept under: the career player's, else the profile's. */
    static std::string scoreName(const LocalGamesProfileVO& p);
    /** Puts a score in its place (best first, an equal earlier score stays ahead) and keeps the best ten. */
    static void insertScore(LocalBoardVO& board, LocalScoreVO entry);

    std::string describe() const override;
    bool isConnected() const override { return connected_; }
    void connect(std::function<void(bool, int)> done) override;
    Player player() const override;
    void submitScore(const std::string& board, int score, std::function<void(bool)> done) override;
    void showLeaderboard(const std::string& board) override;
    void unlock(const std::string& id) override;
    void increment(const std::string& id, int steps) override;
    void showAchievements() override;
    void resetAchievements() override;

    /** The stored profile; empty when there is none (a damaged one is set aside with a warning). */
    LocalGamesProfileVO load() const;

private:
    bool store(const LocalGamesProfileVO& p, const char* what);
    LocalAchievementVO& entry(LocalGamesProfileVO& p, const std::string& id);
    bool connected_ = false;
    std::string playerName_;
};
