/*
 * Turns the replay loader's callback into a plain return value by running the headless game until
 * it arrives.
 */
#include "ReplayFixture.h"

#include "replay/ui/ReplayLoader.h"

std::shared_ptr<ReplayData> ReplayFixture::loadThroughLoader(const std::string& name,
                                                             std::optional<std::vector<uint8_t>>* raw) {
    std::shared_ptr<ReplayData> got;
    bool called = false;
    ::ReplayLoader::create(name, [&](std::shared_ptr<ReplayData> r, std::optional<std::vector<uint8_t>> bytes) {
        called = true;
        got = std::move(r);
        if (raw) *raw = std::move(bytes);
    });
    // A refused file also calls back, with a null record, so the wait watches called rather than
    // got.
    EXPECT_TRUE(h.runUntil([&] { return called; }, 1));
    return got;
}
