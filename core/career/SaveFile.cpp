/*
 * Converts a career record to slot file bytes and back. Saving runs encodePayload and then pack,
 * which needs nothing but the payload bytes. Loading checks the header in decode, inflates the
 * stream and ends in decodePayload, where the file's version selects the fields to read. Loading
 * reports a failure as a Result with a reason, whereas pack reports one as an empty vector.
 */
#include "core/career/SaveFile.h"

#include "core/career/BinaryArchive.h"
#include "core/career/SaveSchema.h"

#include <zlib.h>

namespace {

constexpr uint8_t kMagic[4] = {'T', 'L', 'C', 'R'};
/** Size hint for the payload buffer of a save, in bytes. */
constexpr size_t kInitialBuffer = 256u << 10;
/** The most a deflate stream can expand per stored byte (zlib's limit is about 1032). */
constexpr uint64_t kMaxInflateRatio = 1040;

void put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint16_t get16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t get32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift: left as a promoted int, a top byte of 128
    // or more shifted by 24 would reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

SaveFile::Result damaged(std::string why) {
    SaveFile::Result r;
    r.status = SaveFile::Status::Damaged;
    r.reason = std::move(why);
    return r;
}

/** Inflates a zlib stream that must give exactly want bytes. */
bool inflateExactly(const uint8_t* in, size_t inSize, uint32_t want, std::vector<uint8_t>& out) {
    out.resize(want);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(inSize);
    z.next_out = out.data();
    z.avail_out = want;
    int rc = inflate(&z, Z_FINISH);
    // Z_STREAM_END alone is not enough: room left in the output means fewer bytes than the header
    // promised, and input left over means bytes behind the end of the stream.
    bool ok = rc == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
    inflateEnd(&z);
    return ok;
}

}  // namespace

std::vector<uint8_t> SaveFile::encodePayload(const LeagueStatusVO& record) {
    std::vector<uint8_t> out;
    out.reserve(kInitialBuffer);
    BinaryWriter w(out);
    // Has to come before serialize, whose version tests decide whether careerID and history are
    // written.
    w.setVersion(kFormatVersion);
    serialize(w, const_cast<LeagueStatusVO&>(record));  // the writer only reads the record
    w.finish();
    return out;
}

std::vector<uint8_t> SaveFile::pack(const std::vector<uint8_t>& payload) {
    uLongf bound = compressBound(static_cast<uLong>(payload.size()));
    std::vector<uint8_t> out(kHeaderSize + bound);
    // Goes in as the room behind the header and comes out as the bytes compress2 produced, to
    // which the vector is then cut.
    uLongf stored = bound;
    if (compress2(out.data() + kHeaderSize, &stored, payload.data(), static_cast<uLong>(payload.size()),
                  kDeflateLevel) != Z_OK)
        return {};
    out.resize(kHeaderSize + stored);
    std::copy(kMagic, kMagic + 4, out.begin());
    put16(&out[4], kFormatVersion);
    put16(&out[6], 0);
    put32(&out[8], static_cast<uint32_t>(payload.size()));
    put32(&out[12], static_cast<uint32_t>(stored));
    put32(&out[16], static_cast<uint32_t>(::crc32(0L, out.data() + kHeaderSize, static_cast<uInt>(stored))));
    return out;
}

std::vector<uint8_t> SaveFile::encode(const LeagueStatusVO& record) {
    return pack(encodePayload(record));
}

SaveFile::Result SaveFile::decodePayload(const uint8_t* data, size_t size, uint16_t version) {
    auto record = std::make_shared<LeagueStatusVO>();
    BinaryReader r(data, size, version);
    serialize(r, *record);
    // A read error is reported ahead of leftover bytes, as a reader that stopped early may not
    // have used up its input.
    if (!r.ok()) return damaged(r.error());
    if (!r.atEnd()) return damaged("bytes left after the record");
    Result res;
    res.status = Status::Ok;
    res.record = std::move(record);
    res.version = version;
    return res;
}

SaveFile::Result SaveFile::decode(const uint8_t* data, size_t size) {
    if (size < kHeaderSize) return damaged("shorter than its header");
    if (!std::equal(kMagic, kMagic + 4, data)) return damaged("not a career file");
    uint16_t version = get16(data + 4);
    if (version == 0) return damaged("format version 0");
    // Tested before the remaining header fields, so a file of a later format is reported as Newer
    // whatever those hold.
    if (version > kFormatVersion) {
        Result r;
        r.status = Status::Newer;
        r.reason = "saved by a newer version of the game (format " + std::to_string(version) + ")";
        return r;
    }
    if (get16(data + 6) != 0) return damaged("reserved header bytes are not 0");
    uint32_t payloadSize = get32(data + 8);
    uint32_t stored = get32(data + 12);
    // The size test at the top keeps this subtraction from wrapping. A 120-byte file must state
    // 100 stored bytes.
    if (stored != size - kHeaderSize) return damaged("its length does not match the bytes present");
    if (static_cast<uint32_t>(::crc32(0L, data + kHeaderSize, stored)) != get32(data + 16))
        return damaged("its checksum does not match");
    // Bounds the output buffer before it is allocated: 1000 stored bytes may claim at most
    // 1,040,000. The 64-bit product cannot overflow.
    if (payloadSize > kMaxPayloadBytes || payloadSize > uint64_t{stored} * kMaxInflateRatio)
        return damaged("its payload length is impossible");
    std::vector<uint8_t> payload;
    if (!inflateExactly(data + kHeaderSize, stored, payloadSize, payload))
        return damaged("its stream does not inflate to the payload length");
    return decodePayload(payload.data(), payload.size(), version);
}
