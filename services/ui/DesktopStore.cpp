/*
 * Answers each request at once as unavailable and logs it, with the longer explanation logged only
 * on the first request of the run.
 */
#include "services/ui/DesktopStore.h"

#include "engine/core/Log.h"

void DesktopStore::request(uint64_t ticket, const std::string& productID) {
    static bool told = false;
    if (!told) {
        told = true;
        eng::Log::info("this device has no store: purchases with money are answered as unavailable and grant nothing");
    }
    eng::Log::info("store request for " + productID + ": unavailable");
    answer(ticket, Answer::Unavailable);
}
