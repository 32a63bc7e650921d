// Fuzzes the remote settings reader on arbitrary text (what a hostile server could send): the
// multipliers always stay finite and inside their ranges.

#include "FuzzSetup.h"
#include "core/GlobalSetting.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GlobalSetting::keeperReactMultiper = 1.0f;
    GlobalSetting::myAbilityMultiper = 1.0f;
    GlobalSetting::applySettings(fuzz::text(data, size));
    const float k = GlobalSetting::keeperReactMultiper, a = GlobalSetting::myAbilityMultiper;
    fuzz::require(std::isfinite(k) && k >= GlobalSetting::KEEPER_MIN && k <= GlobalSetting::KEEPER_MAX);
    fuzz::require(std::isfinite(a) && a >= GlobalSetting::ABILITY_MIN && a <= GlobalSetting::ABILITY_MAX);
    return 0;
}
