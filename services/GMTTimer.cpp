#include "services/GMTTimer.h"

#include <chrono>
#include <ctime>

namespace {
double deviceUtcSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}
} // namespace

double GMTTimer::nowServerSeconds() { return deviceUtcSeconds() + (ready_ ? offset_ : 0.0); }

void GMTTimer::setNetworkTime(double serverSeconds) {
    offset_ = serverSeconds - deviceUtcSeconds();
    ready_ = true;
}

void GMTTimer::resetNetworkTime() {
    ready_ = false;
    offset_ = 0;
}

double GMTTimer::nowLocalSeconds() {
    using namespace std::chrono;
    double utc = duration<double>(system_clock::now().time_since_epoch()).count();
    std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&t, &local);
    return utc + static_cast<double>(local.tm_gmtoff);
}

int GMTTimer::localStartTimeMinutes() {
    if (pinnedMinutes_ >= 0) return pinnedMinutes_;
    static const int minutes = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_min;
    }();
    return minutes;
}
