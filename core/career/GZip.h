#pragma once
// gzip (RFC 1952) streams of byte arrays, through zlib. The replay files use them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/** Static gzip helpers. */
class GZip {
public:
    /** Largest output Decompress gives by default, in bytes (a replay is far smaller). */
    static constexpr size_t kMaxDecompressedBytes = 64u << 20;
    /** Piece size of a decompression read, in bytes. */
    static constexpr size_t kReadPiece = 4096;

    /** The gzip stream of the bytes. */
    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& binary);
    /** The bytes of a gzip stream (members one after the other are joined); none (with a warning)
     *  when it is not a whole gzip stream or would unpack to more than maxBytes. */
    static std::optional<std::vector<uint8_t>> Decompress(const std::vector<uint8_t>& press,
                                                          size_t maxBytes = kMaxDecompressedBytes);
};
