/*
 * Polls the league runner, the cup runner and then the saver, sleeping 50 microseconds between
 * checks. Runners or savers that don't exist or haven't started are skipped.
 */
#include "simulation/BackgroundWork.h"

#include "core/career/BackgroundSaver.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/LeagueRoundRunner.h"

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
    for (EndOfRoundRunner* r :
         std::initializer_list<EndOfRoundRunner*>{LeagueRoundRunner::instance.get(), CupRoundRunner::instance.get()})
        if (r && r->worker.started()) waitDone([r] { return r->worker.isDone(); });
    // The acquire load orders this thread's later reads after the flag.
    if (BackgroundSaver* s = BackgroundSaver::instance.get())
        if (s->workerStarted()) waitDone([s] { return s->_serialized.load(std::memory_order_acquire); });
}
