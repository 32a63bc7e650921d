#pragma once
// The slot file: a 20-byte header and the career record in the binary archive format, deflated.
//
//   offset  size  field
//   0       4     magic "TLCR"
//   4       2     format version (little-endian, like every number here)
//   6       2     reserved, 0
//   8       4     payload length: bytes of the record once inflated
//   12      4     stored length: bytes after the header
//   16      4     CRC-32 (zlib) of the stored bytes
//   20      n     stored bytes: the payload deflated as a zlib stream
//
// The payload is the record through its serialise function (see SaveSchema.h). Reading checks the
// magic, the version, the stored length against the bytes present, the checksum, that the stream
// inflates to exactly the payload length, then every count inside the payload, and that the payload
// is used up exactly. Any fault gives no record and a reason.

#include "core/career/LeagueStatusVO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/** Encoding and decoding of slot files. */
class SaveFile {
public:
    /** The format this build writes; files of a higher version are refused, never misread.
     *  2: the career id. 3: the history of finished seasons. */
    static constexpr uint16_t kFormatVersion = 3;
    /** Bytes of the header. */
    static constexpr size_t kHeaderSize = 20;
    /** Largest slot file read, in bytes (a rich late career with its history takes about 120 KB). */
    static constexpr size_t kMaxFileBytes = 8u << 20;
    /** Largest payload accepted, in bytes (a rich late career is about 0.2 MB). */
    static constexpr uint32_t kMaxPayloadBytes = 32u << 20;
    /** zlib level of the stored stream: the fastest; higher levels save under 5 % at twice the time. */
    static constexpr int kDeflateLevel = 1;

    /** What loading found. */
    enum class Status { Ok, Damaged, Newer };
    struct Result {
        Status status = Status::Damaged;
        std::shared_ptr<LeagueStatusVO> record;  ///< set only with Ok
        std::string reason;                      ///< why it is not Ok
        uint16_t version = 0;                    ///< the file's format version, set with Ok
    };

    /** The whole file for a record: pack(encodePayload(record)). */
    static std::vector<uint8_t> encode(const LeagueStatusVO& record);
    /** The record of a file; never throws, never reads past size. */
    static Result decode(const uint8_t* data, size_t size);
    static Result decode(const std::vector<uint8_t>& bytes) { return decode(bytes.data(), bytes.size()); }

    /** The payload: the record's fields through the binary archive (the snapshot a save takes). */
    static std::vector<uint8_t> encodePayload(const LeagueStatusVO& record);
    /** The file for a payload: deflate and header (needs no record, so any thread may do it). */
    static std::vector<uint8_t> pack(const std::vector<uint8_t>& payload);
    /** The record of a payload of the given format version. */
    static Result decodePayload(const uint8_t* data, size_t size, uint16_t version);
};
