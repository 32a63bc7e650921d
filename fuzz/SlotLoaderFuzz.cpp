// Fuzzes the career slot loader. The first byte picks the way in:
//   0: the bytes are a whole slot file (header, checksum, stream);
//   1: the bytes are a payload behind a valid header and checksum, so the record decoder itself is
//      reached (random bytes almost never pass a checksum);
//   2: as 1, and a payload that decodes must encode and decode back to the same record (compared by
//      its bytes, since a float may hold a NaN).
// Loading must never crash, leak or allocate more than the input's size warrants.

#include "core/career/SaveFile.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0) {
        SaveFile::decode(data, size);
        return 0;
    }
    std::vector<uint8_t> payload(data, data + size);
    SaveFile::Result r = SaveFile::decode(SaveFile::pack(payload));
    if (mode == 2 && r.status == SaveFile::Status::Ok) {
        std::vector<uint8_t> once = SaveFile::encodePayload(*r.record);
        SaveFile::Result again = SaveFile::decode(SaveFile::pack(once));
        if (again.status != SaveFile::Status::Ok || SaveFile::encodePayload(*again.record) != once) std::abort();
    }
    return 0;
}
