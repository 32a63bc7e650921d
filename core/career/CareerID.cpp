/*
 * Builds career ids from two 64-bit draws and tests which career an entry belongs to. One
 * generator, shared by all callers behind a mutex, serves make() once seed() has been given a
 * non-zero value; otherwise the system's random source does.
 */
#include "core/career/CareerID.h"

#include <mutex>
#include <random>

namespace {
const std::string kAdoptedPrefix = "old-";

struct Source {
    std::mutex mutex;
    bool seeded = false;
    std::mt19937_64 gen;
};
Source& source() {
    static Source s;
    return s;
}
}  // namespace

std::string CareerID::make() {
    Source& s = source();
    std::lock_guard<std::mutex> l(s.mutex);
    uint64_t a = 0, b = 0;
    if (s.seeded) {
        a = s.gen();
        b = s.gen();
    } else {
        std::random_device rd;
        a = (static_cast<uint64_t>(rd()) << 32) ^ rd();
        b = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    }
    static const char* hex = "0123456789abcdef";
    std::string id(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Highest four bits first: i = 0 shifts by 60, i = 15 by 0. The digits of a fill places 0
        // to 15, those of b 16 to 31.
        id[static_cast<size_t>(i)] = hex[(a >> (60 - 4 * i)) & 15];
        id[static_cast<size_t>(16 + i)] = hex[(b >> (60 - 4 * i)) & 15];
    }
    return id;
}

void CareerID::seed(uint64_t seed) {
    Source& s = source();
    std::lock_guard<std::mutex> l(s.mutex);
    s.seeded = seed != 0;
    s.gen.seed(seed);
}

std::string CareerID::adopted(int slotDex) {
    return kAdoptedPrefix + std::to_string(slotDex);
}

bool CareerID::isAdopted(const std::string& careerID) {
    // Ids from make() hold hex digits only, so none of them can start with this prefix.
    return careerID.rfind(kAdoptedPrefix, 0) == 0;
}

bool CareerID::owns(const std::string& careerID, const std::string& entryID) {
    return entryID == careerID || (entryID.empty() && isAdopted(careerID));
}
