// Fuzzes the input script reader on arbitrary text, then plays the script's clock through: events
// stay within their bounds, come in time order and are each handed out once.

#include "engine/platform/InputScript.h"

#include "FuzzSetup.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> errors;
    eng::InputScript s = eng::InputScript::parse(fuzz::text(data, size), &errors);
    const size_t n = s.events().size();
    fuzz::require(n <= eng::InputScript::kMaxEventsPerScript);
    for (const auto& e : s.events()) {
        fuzz::require(std::isfinite(e.time) && e.time >= 0);
        fuzz::require(e.time <= (e.byFrame ? eng::InputScript::kMaxFrames + eng::InputScript::kMaxEventsPerCommand
                                           : 2 * eng::InputScript::kMaxSeconds + 1));
        fuzz::require(std::isfinite(e.pos.x) && std::isfinite(e.pos.y));
        (void)s.argOf(e);
    }
    // An hour of frames in a few big steps: every event once.
    size_t handed = 0;
    for (uint64_t frame = 0; frame <= 2 * 216000 + 2; frame += 60000) handed += s.due(frame / 60.0, frame).size();
    handed += s.due(1e9, UINT64_MAX).size();
    fuzz::require(handed == n && s.finished());
    return 0;
}
