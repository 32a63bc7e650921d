/*
 * Runs the games service on one XML file. Each change loads the whole profile, alters that copy
 * and stores it again, so the file holds the truth and memory keeps just the sign-in state and the
 * player's name. Scores, unlocks, steps and resets need a successful connect first; the two list
 * screens do not ask for it. Callbacks run before the call that took them returns.
 */
#include "services/ui/LocalGamesProfile.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SeralizeUtil.h"
#include "services/AchievementIDS.h"
#include "services/GMTTimer.h"
#include "services/ui/LocalGamesListView.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {
constexpr const char* ROOT = "GamesProfile";

// The seconds are local time already, so the UTC formatter adds no second shift; the first ten
// characters are kept as the day.
std::string today() {
    return GMTTimer::formatUtc(GMTTimer::nowLocalSeconds()).substr(0, 10);
}
}  // namespace

std::string LocalGamesProfile::storePath() {
    return eng::Paths::dataDir() + "/gamesservice/profile.xml";
}

std::string LocalGamesProfile::describe() const {
    return "the local profile at " + storePath();
}

std::string LocalGamesProfile::scoreName(const LocalGamesProfileVO& p) {
    if (const auto& r = CookieForLeague::currentLeagueData(); r && !r->myPlayerName.empty()) return r->myPlayerName;
    return p.playerName.empty() ? LM::getText("localProfileName") : p.playerName;
}

// Expects the scores sorted best first. The strict comparison finds the first lower score: a new
// 70 in 90, 70, 70, 40 goes in just before the 40. With no lower score it goes to the end, and on
// a full board that eleventh place is cut off again.
void LocalGamesProfile::insertScore(LocalBoardVO& board, LocalScoreVO e) {
    auto at = std::find_if(board.scores.begin(), board.scores.end(),
                           [&](const LocalScoreVO& s) { return s.score < e.score; });
    board.scores.insert(at, std::move(e));
    if (board.scores.size() > static_cast<size_t>(BOARD_SIZE)) board.scores.resize(BOARD_SIZE);
}

LocalGamesProfileVO LocalGamesProfile::load() const {
    const std::string path = storePath();
    std::optional<std::string> text = eng::Files::readText(path);
    if (!text) return {};
    std::optional<LocalGamesProfileVO> p = SeralizeUtil::DeserializeObject<LocalGamesProfileVO>(*text, ROOT);
    if (p) return *p;
    // Kept aside, so the next write does not silently drop what it held.
    std::error_code ec;
    // With the error_code form a failed rename does not throw, and loading goes on with an empty
    // profile.
    std::filesystem::rename(path, path + ".damaged", ec);
    eng::Log::warn("games service: the local profile " + path + " is damaged; kept aside as profile.xml.damaged");
    return {};
}

// Creates the folder before writing, since it may not exist at the first sign-in; if that fails,
// no write is tried. what only words the warning.
bool LocalGamesProfile::store(const LocalGamesProfileVO& p, const char* what) {
    const std::string path = storePath();
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const std::string text = SeralizeUtil::SerializeObject(p, ROOT);
    if (eng::Paths::makeDirs(dir) && eng::Files::writeAtomic(path, text)) return true;
    eng::Log::warn(std::string("games service: ") + what + " failed: the local profile " + path + " cannot be written");
    return false;
}

// Writing the loaded profile straight back is the sign-in test, and at the first sign-in it also
// creates the file with the default name. A failed write ends an earlier sign-in too.
void LocalGamesProfile::connect(std::function<void(bool, int)> done) {
    LocalGamesProfileVO p = load();
    if (p.playerName.empty()) p.playerName = LM::getText("localProfileName");
    if (!store(p, "signing in")) {
        connected_ = false;
        if (done) done(false, CODE_STORE_NOT_WRITABLE);
        return;
    }
    // State is set before done runs, so a callback that asks isConnected or player gets the new
    // answer.
    connected_ = true;
    playerName_ = p.playerName;
    if (done) done(true, 0);
}

GamesServicePlugin::Player LocalGamesProfile::player() const {
    return {playerName_, ""};
}

// A given done runs exactly once, with false when nobody is signed in or the write failed. True
// means the profile was written; a score too low for the board is cut and still reports true.
void LocalGamesProfile::submitScore(const std::string& board, int score, std::function<void(bool)> done) {
    bool ok = false;
    if (connected_) {
        LocalGamesProfileVO p = load();
        auto it = std::find_if(p.boards.begin(), p.boards.end(), [&](const LocalBoardVO& b) { return b.id == board; });
        if (it == p.boards.end()) {
            p.boards.push_back(LocalBoardVO{board, {}});
            // push_back may move the elements, so the iterator is taken anew.
            it = p.boards.end() - 1;
        }
        insertScore(*it, LocalScoreVO{scoreName(p), score, today()});
        ok = store(p, "keeping the score");
    }
    if (done) done(ok);
}

void LocalGamesProfile::showLeaderboard(const std::string& board) {
    LocalGamesProfileVO p = load();
    auto it = std::find_if(p.boards.begin(), p.boards.end(), [&](const LocalBoardVO& b) { return b.id == board; });
    LocalGamesListView::showBoard(board, it == p.boards.end() ? LocalBoardVO{board, {}} : *it);
}

// The reference points into p.achievements: it is good only while p lives and until another entry
// is added. A new entry starts locked with 0 steps and reaches the file only when the caller
// stores p.
LocalAchievementVO& LocalGamesProfile::entry(LocalGamesProfileVO& p, const std::string& id) {
    auto it = std::find_if(p.achievements.begin(), p.achievements.end(),
                           [&](const LocalAchievementVO& a) { return a.id == id; });
    if (it != p.achievements.end()) return *it;
    p.achievements.push_back(LocalAchievementVO{id, 0, false});
    return p.achievements.back();
}

void LocalGamesProfile::unlock(const std::string& id) {
    // Number 0 stands for an id that is not in the catalogue.
    if (!connected_ || AchievementIDS::number(id) == 0) {
        eng::Log::warn("games service: no achievement " + id);
        return;
    }
    LocalGamesProfileVO p = load();
    LocalAchievementVO& a = entry(p, id);
    if (a.unlocked) return;
    a.unlocked = true;
    // Fills the steps up to the full count, so an achievement unlocked outright does not keep a
    // partial one.
    a.steps = std::max(a.steps, AchievementIDS::stepsNeeded(id));
    if (store(p, "keeping the unlock")) eng::Log::info("achievement unlocked: " + id);
}

void LocalGamesProfile::increment(const std::string& id, int steps) {
    const int needed = AchievementIDS::stepsNeeded(id);
    if (!connected_ || needed == 0 || steps <= 0) {
        eng::Log::warn(eng::cat("games service: ", id, " takes no ", steps, " steps"));
        return;
    }
    LocalGamesProfileVO p = load();
    LocalAchievementVO& a = entry(p, id);
    if (a.unlocked) return;
    // Capped at the needed count: with 10 needed, 8 + 5 is kept as 10 and unlocks, while 8 + 1
    // stays locked at 9.
    a.steps = std::min(needed, a.steps + steps);
    a.unlocked = a.steps >= needed;
    if (store(p, "keeping the steps") && a.unlocked) eng::Log::info("achievement unlocked: " + id);
}

void LocalGamesProfile::showAchievements() {
    LocalGamesListView::showAchievements(load());
}

void LocalGamesProfile::resetAchievements() {
    if (!connected_) {
        eng::Log::warn("games service: achievements not cleared: not signed in");
        return;
    }
    LocalGamesProfileVO p = load();
    // Only the achievements go; the boards and the player's name are stored back unchanged.
    p.achievements.clear();
    if (store(p, "clearing the achievements"))
        eng::Log::info("games service: every achievement of the local profile cleared");
}
