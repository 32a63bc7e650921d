#pragma once
// Slot files as older versions of the game wrote them, for the tests of loading old saves: before
// careers had ids (format 1), and before the history was kept in the slot file (format 2).

#include "core/career/BinaryArchive.h"
#include "core/career/SaveFile.h"
#include "core/career/SaveSchema.h"

#include <cstdint>
#include <vector>

namespace format1 {

/** The whole file of a record in an older format: the fields that format held, nothing else. */
inline std::vector<uint8_t> olderFile(LeagueStatusVO record, uint16_t version) {
    std::vector<uint8_t> payload;
    BinaryWriter w(payload);
    w.setVersion(version);
    serialize(w, record);
    w.finish();
    std::vector<uint8_t> out = SaveFile::pack(payload);
    out[4] = static_cast<uint8_t>(version);  // the version is outside the checksum
    out[5] = 0;
    return out;
}

/** The whole file of a record in format 1 (no career id in it). */
inline std::vector<uint8_t> file(LeagueStatusVO record) {
    return olderFile(std::move(record), 1);
}

}  // namespace format1
