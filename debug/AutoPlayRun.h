#pragma once
// The bounded auto-play run: a headless career played for a set number of
// seasons (or rounds), checked after every save, ending in one result line.

#include "core/career/LeagueStatusVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
}
class ScreenDriver;
namespace eng {
class Object;
}

/**
 * Drives the engine frame by frame for an auto-play run and judges it. Skip mode loads "AutoPlayScene"
 * (the harness with the debug and auto-play switches on); screens mode plays the game as a player has
 * it, through ScreenDriver. Every frame has the same length; the device, real-time and network clocks
 * run from CLOCK_START with the engine's time plus the driver's waits; before each frame the run waits
 * for a running round or save worker to finish, so the frame that sees it done never varies. After each
 * save the slot file is checked against the snapshot and the career against the world's rules (the
 * season's end and the season change too); the first problem ends the run. So does a stall: STALL_SECONDS
 * of game time without a save or a driver step.
 */
class AutoPlayRun {
public:
    struct Options {
        int seasons = 1;       ///< seasons to play (0 with rounds set: only the rounds)
        int rounds = 0;        ///< stop once this league round of the first season is over (0: off)
        bool screens = false;  ///< play through the screens
        uint64_t seed = 1;
        std::string startScene = "LeagueScene";  ///< where screens mode begins
        bool layoutCheck = false;                ///< check the layout of every screen shown (screens mode)
        std::string lang;                        ///< the run's language ("en", "zh", ...); empty: English
        std::string layoutShots;  ///< a folder for a picture of each checked screen (real renderer); empty: none
    };
    struct Result {
        bool ok = false;
        std::string failure;  ///< the failed invariant and its details
        int seasons = 0;      ///< seasons finished
        int rounds = 0;       ///< league rounds played
        int matches = 0;      ///< the user's matches (league and cup)
        int chances = 0;      ///< kick-scene attempts
        uint64_t hash = 0;    ///< of the serialised career and the slot's history
        /** The run's last line on standard output. */
        std::string line() const;
        // The layout check's side (with Options::layoutCheck).
        std::vector<std::string> layoutFindings;  ///< "<screen> <widget path> <what>", first found first
        int layoutScreens = 0;                    ///< screens checked
        int layoutWidgets = 0;                    ///< widgets seen on them
        /** The layout check's last line: "layout ok: ..." or "layout FAILED: <the first finding>". */
        std::string layoutLine() const;
    };

    /** The instant the simulated clocks start from: 2026-01-01 00:00:00 UTC. */
    static constexpr double CLOCK_START = 1767225600.0;
    /** Seconds of one frame. */
    static constexpr float FRAME = 1.0f / 60.0f;
    /** Game seconds without progress that fail the run. */
    static constexpr float STALL_SECONDS = 60.0f;
    /** The slot the run's career lives in. */
    static constexpr int SLOT = 0;

    explicit AutoPlayRun(Options o);
    ~AutoPlayRun();

    /** Plays on an engine whose game is registered and whose data folder is fresh (the test harness, or
     *  the one main() makes). */
    Result play(eng::Engine& engine);

    /** The executable's run: a fresh temporary data folder (or dataDir when given), the engine, play, the
     *  result line on standard output; 0 when it passed, 1 when it failed, 2 when it could not start. */
    static int main(const Options& o, const std::string& dataDir, const std::string& resourceDir,
                    const std::function<void()>& registerGame);

    /** Registers "AutoPlayScene": the persistent services and the harness. */
    static void registerScene();

    /** The 64-bit FNV-1a of the serialised career (its history included). */
    static uint64_t careerHash(const LeagueStatusVO& vo);

    // The driver's side (ScreenDriver steps through these).
    /** Runs frames (each followed by the checks). False once the run is over (passed or failed). */
    bool step(int frames = 1);
    /** Runs frames until pred holds (true) or seconds of game time pass or the run ends (false). */
    bool runUntil(const std::function<bool()>& pred, float seconds);
    /** Moves the simulated clocks on, as when the player waits (energy comes back). */
    void wait(double seconds);
    /** Marks progress (resets the stall timer): a save, a kick-scene attempt, a new career or season. A
     *  press on a screen is not progress by itself, so screens sending each other round fail too. */
    void progressed();
    /** Ends the run with a failure (the first one stands). */
    void fail(const std::string& why);
    bool over() const { return over_; }
    Result& result() { return result_; }
    /** Counts one kick-scene attempt. */
    void countChance() { ++result_.chances; }
    uint64_t seed() const { return o_.seed; }
    /** Takes the network clock's addresses away (it stands ready from the fixed instant instead). */
    static void quietNetworkClock();
    /** Seconds the simulated clocks stand ahead of the engine's time. */
    double waited() const { return waited_; }
    /** Checks the layout of a screen whose effects are over (with Options::layoutCheck); changes nothing.
     *  False when it is still moving (nothing checked). */
    bool checkLayout(eng::Object& screen);
    /** Runs frames even once the run is over (the layout tour after it). */
    void frames(int n);

private:
    void setUp();
    void tearDown();
    void afterFrame();
    void waitForWorkers();
    void checkSaves();
    void checkProgressEnd();
    void countRounds(const LeagueStatusVO& vo);
    void layoutTour();

    Options o_;
    Result result_;
    eng::Engine* engine_ = nullptr;
    std::unique_ptr<ScreenDriver> driver_;
    bool over_ = false;
    double waited_ = 0;
    float lastProgress_ = 0;
    struct Saved {
        std::string key;
        std::vector<uint8_t> payload;
    };
    std::vector<Saved> saves_;
    int lastSeason_ = 1;
    int lastRound_ = 1;
    int roundsBefore_ = 0;   ///< league rounds of the finished seasons
    int matchesBefore_ = 0;  ///< the user's matches of the finished seasons
    bool seasonEndChecked_ = false;
    std::shared_ptr<LeagueStatusVO> seasonEnd_;   ///< the record as the season ended
    std::vector<std::string> layoutScreenNames_;  ///< the screens the layout check has seen
};
