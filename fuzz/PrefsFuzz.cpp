// Fuzzes the stored preferences reader on arbitrary file text. Whatever it loads must save as a
// text that loads back to the same values (a save must never write what the next start cannot read).

#include "engine/core/Prefs.h"

#include "FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Prefs::loadText(fuzz::text(data, size));
    const std::string saved = eng::Prefs::toText();
    std::string error;
    fuzz::require(eng::Prefs::loadText(saved, &error));
    fuzz::require(eng::Prefs::toText() == saved);
    return 0;
}
