// Fuzzes the career slot loader. The first byte picks the way in:
//   0: the bytes are a whole slot file (header, checksum, stream);
//   1: the bytes are a payload behind a valid header and checksum, so the record decoder itself is
//      reached (random bytes almost never pass a checksum);
//   2: as 1, and a payload that decodes must encode and decode back to the same record.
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
        SaveFile::Result again = SaveFile::decode(SaveFile::encode(*r.record));
        if (again.status != SaveFile::Status::Ok || !(*again.record == *r.record)) std::abort();
    }
    return 0;
}
