/*
 * Carries one round job across frames: start prepares it, update retries the launch until the
 * worker runs and later hands the result back, and onDestroy cleans up. The career is locked anew
 * at each step, since it may vanish in between.
 */
#include "simulation/EndOfRoundRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include "core/career/LeagueStatusVO.h"

void EndOfRoundRunner::logRefused(const char* name) {
    eng::Log::error(eng::cat("there have been a ", name, " running"));
}

eng::Object* EndOfRoundRunner::newObject(const char* name) {
    return eng::Object::create(name);
}

void EndOfRoundRunner::start() {
    prepare();
    tryBegin();
}

void EndOfRoundRunner::tryBegin() {
    // One round worker at a time; and a round needs a career to work on.
    if (RoundWorker::anyRunning()) return;
    const std::shared_ptr<LeagueStatusVO> record = career.lock();
    if (!record) return;
    _startTime = eng::Time::realtimeSinceStartup();
    worker.start(record, job());
}

void EndOfRoundRunner::update() {
    if (completed_) return;
    if (!worker.started()) {
        tryBegin();
        return;
    }
    if (!worker.isDone() || !ready()) return;
    // Set before the hand-back, so another update cannot apply the round twice.
    completed_ = true;
    RoundOutcome outcome;  // a dropped round (its career gone) plays nothing
    const std::shared_ptr<LeagueStatusVO> record = career.lock();
    if (worker.complete(record)) outcome = handBack(*record);
    outcome.handBack = true;
    if (followUps) followUps(outcome);
    eng::Object::destroy(&object());
}

void EndOfRoundRunner::onDestroy() {
    releaseInstance();
    worker.cancel();
    // The callback is moved out and cleared before the call, so it runs at most once.
    if (std::function<void()> cb = std::move(callBack)) {
        callBack = nullptr;
        cb();
    }
}
