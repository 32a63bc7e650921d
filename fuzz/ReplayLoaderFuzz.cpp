// Fuzzes the replay file loader. The first byte picks the way in:
//   0: the bytes are a whole replay file (gzip of the XML, size caps, then the record's checks);
//   1: the bytes are the XML text, which the harness compresses, so the record's checks are reached
//      (random bytes are almost never a gzip stream);
//   2: as 1, and a text that loads must save and load back to the same record (compared by the XML
//      our writer makes of it, which tells every float bit apart).
// Loading must never crash, leak or allocate more than the caps allow.

#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayXmlWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0) {
        ReplayFormat::decode(std::vector<uint8_t>(data, data + size));
        return 0;
    }
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::optional<CompleteReplayData> r = ReplayFormat::decode(ReplayFormat::pack(xml));
    if (mode == 2 && r) {
        const std::string once = ReplayXmlWriter::write(*r);
        std::optional<CompleteReplayData> again = ReplayFormat::decode(ReplayFormat::pack(once));
        if (!again || ReplayXmlWriter::write(*again) != once) std::abort();
    }
    return 0;
}
