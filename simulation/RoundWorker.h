#pragma once
// The worker thread of an end-of-round runner.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class LeagueStatusVO;

/**
 * Runs one round's simulation off the main thread on a copy of the career, so the career in memory is
 * never half-applied: the copy is made on the main thread when the worker starts, the worker writes
 * only the copy, and the main thread takes the team, round and cup records over from it once the done
 * flag is seen (complete), or drops it (cancel, for a runner that goes early; the round stays
 * unplayed). The worker is never killed: cancel joins it. One worker runs at a time (a league and a
 * cup worker never overlap), and while one runs the background saver takes no snapshot. The worker
 * uses no engine service: its fixtures are loaded beforehand and the quick simulation draws only from
 * its prepared list, whose read position is put back when a round is dropped.
 */
class RoundWorker {
public:
    /** The round's work, run on the worker thread on the copy. */
    using Job = std::function<void(LeagueStatusVO&)>;

    RoundWorker() = default;
    RoundWorker(const RoundWorker&) = delete;
    RoundWorker& operator=(const RoundWorker&) = delete;
    ~RoundWorker() { cancel(); }

    /** Some worker is running (started and neither completed nor cancelled). */
    static bool anyRunning() { return running_ > 0; }
    /** Copies record and starts job on the copy. Main thread. */
    void start(const std::shared_ptr<LeagueStatusVO>& record, Job job);
    bool started() const { return started_; }
    /** The worker has finished (its writes are visible once this reads true). */
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    /** Joins the worker and moves the team records, the user's round records and the cups it wrote into
     *  record. False, and nothing changes, when record is not the career the round was started on. */
    bool complete(const std::shared_ptr<LeagueStatusVO>& record);
    /** Drops the round: a held worker is released and skips its work, the worker is joined, its copy
     *  dropped and the random list's read position restored. Nothing once completed. */
    void cancel();

    // Test hook: while held, a worker that starts waits before its work (until released or cancelled).
    static void hold();
    static void release();
    /** Workers waiting at the hold. */
    static int heldWorkers();

private:
    void run();
    void finish();

    Job job_;
    std::unique_ptr<LeagueStatusVO> copy_;
    std::weak_ptr<LeagueStatusVO> source_;
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    bool started_ = false;
    bool finished_ = false;
    int randomIndexAtStart_ = 0;

    static inline int running_ = 0;
    static inline std::mutex gateMutex_;
    static inline std::condition_variable gate_;
    static inline bool held_ = false;
    static inline int waiting_ = 0;
};
