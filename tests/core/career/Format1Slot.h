#pragma once
// A slot file as the game wrote it before careers had ids (format 1), for the tests of loading
// old saves.

#include "core/career/BinaryArchive.h"
#include "core/career/SaveFile.h"
#include "core/career/SaveSchema.h"

#include <cstdint>
#include <vector>

namespace format1 {

/** The whole file of a record in format 1 (no career id in it). */
inline std::vector<uint8_t> file(LeagueStatusVO record) {
    std::vector<uint8_t> payload;
    BinaryWriter w(payload);
    w.setVersion(1);
    serialize(w, record);
    w.finish();
    std::vector<uint8_t> out = SaveFile::pack(payload);
    out[4] = 1;  // the version is outside the checksum
    out[5] = 0;
    return out;
}

}  // namespace format1
