#pragma once
// The background saver of the career record.

#include "engine/core/Component.h"

#include "core/career/LeagueStatusVO.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/**
 * Writes one career save off the main thread. run() makes a saver object; on its first frame the main
 * thread turns the record into bytes (so later changes cannot tear the file) and a worker thread
 * deflates them and writes the slot file with an atomic replace; from the next frame on the saver polls
 * the worker's done flag each frame (never in the frame the worker started, however fast it was, so a
 * fixed-step run, which waits for the worker before each frame, sees the saver go on the same frame
 * every time) and then, on the main thread, reports a failure, sets the last-used slot, starts
 * the request that waited behind it (only the newest waiting request survives) and destroys itself.
 * Destroying the saver early joins the worker (it is never killed mid-write) and writes what was still
 * waiting. While background work that writes the career runs (an end-of-round worker), the snapshot
 * waits for it: a save asked meanwhile is taken once that work is handed back, whole. Once
 * SaveLeagueThread: a component that owns its worker thread, not a thread.
 */
class BackgroundSaver : public eng::Component {
public:
    /** The saver that is running; empty when idle. */
    static inline eng::Weak<BackgroundSaver> instance;

    std::shared_ptr<LeagueStatusVO> data;
    std::string key;
    /** The serialised record (the snapshot) while it is written; none once writing failed. */
    std::optional<std::vector<uint8_t>> bytes;
    /** The slot key of the request waiting behind this one; empty when there is none. */
    std::string newKey;
    std::shared_ptr<LeagueStatusVO> newData;
    std::thread pThread;
    /** Set by the worker as its last act (release); read by the main thread (acquire). */
    std::atomic<bool> _serialized{false};
    /** Set by the main thread once it has taken the result. */
    bool _saved = false;

    /** Saves data under key in the background; the only way in. */
    static void run(std::shared_ptr<LeagueStatusVO> data, const std::string& key);
    /** Before a slot is written or deleted directly: drops every waiting save of key and waits for
     *  one of key that is being written, so that no older save lands afterwards. */
    static void settleSlot(const std::string& key);
    /** Its worker was started (its write is under way or done: _serialized tells which). */
    bool workerStarted() const { return started_; }
    /** Whether a saver exists. */
    static bool busy() { return instance.get() != nullptr; }
    /** Background writers of the career that are running (main thread). While above 0 no snapshot is
     *  taken: a saver waits frame by frame. */
    static inline int snapshotHolds = 0;
    /** Told on the main thread, after each background save was written, of its slot key and the
     *  snapshot it wrote (the auto-play run checks the file against it); empty by default. */
    static inline std::function<void(const std::string&, const std::vector<uint8_t>&)> onWritten;
    /** Test hook: run on the worker thread before it writes (a test holds a save there until it lets
     *  it go); empty by default. */
    static inline std::function<void()> beforeWrite;

    ~BackgroundSaver() override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    /** Takes the snapshot and starts the worker (or hands over when cancelled). */
    void begin();
    void work(std::string path);
    void takeResult(bool startWaiting);
    void joinWorker();
    /** Writes a request at once on the main thread (when the saver goes before its worker ran). */
    static void writeNow(const std::shared_ptr<LeagueStatusVO>& record, const std::string& slotKey);

    bool started_ = false;          ///< the worker was started
    uint64_t workerFrame_ = 0;      ///< the frame in which it was started
    bool cancelled_ = false;        ///< its own request was dropped before the worker started
    bool waitingSnapshot_ = false;  ///< its first frame came while a career writer ran
};
