// Fuzzes the challenge level table reader on arbitrary XML, then looks every level and page up as
// the game does. Bad entries are skipped; nothing may crash or hang.

#include "FuzzSetup.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelManager& m = LevelManager::instance();
    m.setSourceText(fuzz::text(data, size));
    for (const auto& [page, levels] : m.pageDic())
        for (const auto& l : levels) {
            fuzz::require(l && m.getDataByLevel(l->level) != nullptr);
            fuzz::require(l->page() == page);
        }
    return 0;
}
