#pragma once
// What the services' tests share: hand-set device and real-time clocks and
// taps on UI elements (nettest::runUntilReal pumps frames while the network answers).

#include "engine/core/Object.h"
#include "engine/platform/Clock.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

#include "tests/engine/NetTestServer.h"

namespace svctest {

/** Clocks the test moves by hand: the device's UTC time with a fixed local offset, and the real-time
 *  clock. Restores the system's clocks when it goes. */
struct ManualClocks {
    double utc = 1514800800.0;  ///< Mon, 01 Jan 2018 10:00:00 UTC
    double offset = 3600.0;     ///< the device's time zone, seconds ahead of UTC
    double realtime = 100.0;
    ManualClocks() {
        eng::Clock::setDeviceClock([this] { return utc; }, offset);
        eng::Clock::setRealtimeClock([this] { return realtime; });
    }
    void setOffset(double seconds) {
        offset = seconds;
        eng::Clock::setDeviceClock([this] { return utc; }, offset);
    }
    ~ManualClocks() { eng::Clock::useSystemClocks(); }
    ManualClocks(const ManualClocks&) = delete;
    ManualClocks& operator=(const ManualClocks&) = delete;
};

/** Taps the middle of a UI element through the real pointer input (two frames run). */
inline void tapUI(eng::test::Harness& h, eng::Object* o) {
    eng::Vec2 c[4];
    eng::ui::RectTransform::of(o)->worldCorners(c);
    h.tap((c[0] + c[2]) * 0.5f);
}

}  // namespace svctest
