/*
 * Runs a job on a private copy of a career and hands the result back through complete or throws it
 * away through cancel. Both go through finish, which joins the thread before the copy or the
 * random position is touched. An object serves one round, since started_ is never reset.
 */
#include "simulation/RoundWorker.h"

#include "engine/core/Log.h"

#include "core/career/BackgroundSaver.h"
#include "core/career/LeagueStatusVO.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"

void RoundWorker::start(const std::shared_ptr<LeagueStatusVO>& record, Job job) {
    if (started_ || !record) return;
    started_ = true;
    ++running_;
    ++BackgroundSaver::snapshotHolds;
    source_ = record;
    copy_ = std::make_unique<LeagueStatusVO>(*record);
    job_ = std::move(job);
    // Saved before the thread exists, because the job moves this index as it draws.
    randomIndexAtStart_ = QuickSimulateMatchUtil::randomIndex;
    thread_ = std::thread(&RoundWorker::run, this);
}

void RoundWorker::run() {
    LeagueEncounterUtil::noLoading = true;
    {
        std::unique_lock<std::mutex> lock(gateMutex_);
        if (held_) {
            ++waiting_;
            gate_.wait(lock, [this] { return !held_ || cancelled_.load(); });
            --waiting_;
        }
    }
    // Cancelling is checked only here; a job already begun runs to its end and cancel waits for
    // it.
    if (!cancelled_.load()) job_(*copy_);
    done_.store(true, std::memory_order_release);
}

void RoundWorker::finish() {
    if (finished_) return;
    finished_ = true;
    // Blocks until the job ends, so complete also works before isDone reads true.
    if (thread_.joinable()) thread_.join();
    --running_;
    --BackgroundSaver::snapshotHolds;
}

bool RoundWorker::complete(const std::shared_ptr<LeagueStatusVO>& record) {
    if (!started_ || finished_) return false;
    finish();
    // A career that has since been freed locks to null and counts as another one.
    if (!record || record != source_.lock()) {
        eng::Log::warn("the round was worked out for another career; it is dropped");
        QuickSimulateMatchUtil::randomIndex = randomIndexAtStart_;
        copy_.reset();
        return false;
    }
    // Only these three members are taken over; anything else the job changed goes with the copy.
    record->teamsStatus = std::move(copy_->teamsStatus);
    record->records = std::move(copy_->records);
    record->cupStatus = std::move(copy_->cupStatus);
    copy_.reset();
    return true;
}

void RoundWorker::cancel() {
    if (!started_ || finished_) return;
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        // Set under the mutex so that a worker between testing the condition and going to sleep
        // cannot miss the notify.
        cancelled_.store(true);
    }
    gate_.notify_all();
    finish();
    QuickSimulateMatchUtil::randomIndex = randomIndexAtStart_;
    copy_.reset();
}

void RoundWorker::hold() {
    std::lock_guard<std::mutex> lock(gateMutex_);
    held_ = true;
}

void RoundWorker::release() {
    {
        std::lock_guard<std::mutex> lock(gateMutex_);
        held_ = false;
    }
    gate_.notify_all();
}

int RoundWorker::heldWorkers() {
    std::lock_guard<std::mutex> lock(gateMutex_);
    return waiting_;
}
