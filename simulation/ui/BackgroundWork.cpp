/*
 * Blocks the calling thread until a started end-of-round worker is done and a started save has set
 * _serialized, polling every 50 microseconds. Waiting does not hand the round back; that stays
 * with the runner's own update.
 */
#include "simulation/ui/BackgroundWork.h"

#include "core/career/SaveLeagueThread.h"
#include "simulation/ui/HandleEndOfCupRoundThread.h"
#include "simulation/ui/HandleEndOfLeagueRoundThread.h"

#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>

namespace {

void waitDone(const std::function<bool()>& done) {
    while (!done()) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

}  // namespace

void waitForBackgroundWork() {
    for (EndOfRoundRunner* r : std::initializer_list<EndOfRoundRunner*>{HandleEndOfLeagueRoundThread::instance.get(),
                                                                        HandleEndOfCupRoundThread::instance.get()})
        if (r && r->worker.started()) waitDone([r] { return r->worker.isDone(); });
    // The acquire load makes what was written before a matching release store visible here.
    if (SaveLeagueThread* s = SaveLeagueThread::instance.get())
        if (s->workerStarted()) waitDone([s] { return s->_serialized.load(std::memory_order_acquire); });
}
