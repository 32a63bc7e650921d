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

    /** zlib's default compression level. */
    static constexpr int kDefaultLevel = -1;

    /** The gzip stream of the bytes, at a zlib level (1 fastest .. 9 smallest; -1 zlib's default). */
    static std::vector<uint8_t> Compress(const std::vector<uint8_t>& binary, int level = kDefaultLevel);
    static std::vector<uint8_t> Compress(const void* data, size_t size, int level = kDefaultLevel);
    /** The bytes of a gzip stream (members one after the other are joined); none (with a warning)
     *  when it is not a whole gzip stream or would unpack to more than maxBytes. */
    static std::optional<std::vector<uint8_t>> Decompress(const std::vector<uint8_t>& press,
                                                          size_t maxBytes = kMaxDecompressedBytes);
    /** The first bytes a gzip stream unpacks to, at most maxBytes, from the start of a stream that may
     *  be cut short (a file's head); none when the head is not gzip at all. */
    static std::optional<std::vector<uint8_t>> DecompressHead(const std::vector<uint8_t>& head, size_t maxBytes);
};
