/*
 * Packs bytes into a gzip stream in one step and unpacks them piece by piece, with a limit on the
 * output size. Compress signals failure with an empty vector, which cannot be mistaken for a
 * result because even empty input yields a gzip header and trailer. Decompress accepts whole
 * streams only, while DecompressHead takes what it can from the front of a stream that may be cut.
 * Past a successful init, each path ends its zlib stream before returning, since zlib holds memory
 * of its own until then.
 */
#include "core/career/GZip.h"

#include "engine/core/Log.h"

#include <zlib.h>

namespace {
/** zlib window bits for a gzip wrapper: 15-bit window plus 16. */
constexpr int kGzipWindowBits = 15 + 16;
/** zlib memory level (its default). */
constexpr int kMemLevel = 8;
}  // namespace

std::vector<uint8_t> GZip::Compress(const std::vector<uint8_t>& binary, int level) {
    return Compress(binary.data(), binary.size(), level);
}

std::vector<uint8_t> GZip::Compress(const void* data, size_t size, int level) {
    z_stream z{};
    // zlib refuses a level outside -1..9, so such a value falls back to the default instead of
    // failing the call.
    if (level < -1 || level > 9) level = kDefaultLevel;
    if (deflateInit2(&z, level, Z_DEFLATED, kGzipWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        eng::Log::warn("GZip: cannot start compressing");
        return {};
    }
    // deflateBound gives the largest size this stream can take with these settings, so a single
    // deflate call with Z_FINISH has room to finish. It needs the initialised stream, because the
    // bound depends on the level and the wrapper.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(size)));
    z.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    size_t n = z.total_out;
    deflateEnd(&z);
    // Anything but Z_STREAM_END means the trailer was not written, so the partial output is
    // dropped.
    if (rc != Z_STREAM_END) {
        eng::Log::warn("GZip: compressing failed");
        return {};
    }
    // Cuts the buffer from the worst-case bound to the bytes written.
    out.resize(n);
    return out;
}

std::optional<std::vector<uint8_t>> GZip::Decompress(const std::vector<uint8_t>& press, size_t maxBytes) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK) {
        eng::Log::warn("GZip: cannot start decompressing");
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t piece[kReadPiece];
    z.next_in = const_cast<Bytef*>(press.data());
    z.avail_in = static_cast<uInt>(press.size());
    // Empty input skips the loop and is reported with the reason set on the next line.
    bool ok = !press.empty();
    const char* why = "empty input";
    // Each pass unpacks at most kReadPiece bytes: 10000 bytes arrive as 4096, 4096 and 1808. A cut
    // stream ends here too, because inflate returns Z_BUF_ERROR once it has no input left and can
    // make no progress.
    while (ok) {
        z.next_out = piece;
        z.avail_out = sizeof piece;
        int rc = inflate(&z, Z_NO_FLUSH);
        size_t got = sizeof piece - z.avail_out;
        // Tested before the piece is appended, so out never grows past maxBytes; output of exactly
        // maxBytes passes.
        if (out.size() + got > maxBytes) {
            ok = false;
            why = "unpacks to more than the limit";
            break;
        }
        out.insert(out.end(), piece, piece + got);
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) break;
            // The reset keeps next_in and avail_in, so reading goes on right behind the finished
            // member. Trailing bytes that are not another gzip member make the next inflate fail
            // and the whole input is refused.
            inflateReset(&z);  // another member follows
            continue;
        }
        if (rc != Z_OK) {
            ok = false;
            why = "not a whole gzip stream";
        }
    }
    inflateEnd(&z);
    if (!ok) {
        eng::Log::warn(std::string("GZip: ") + why);
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<uint8_t>> GZip::DecompressHead(const std::vector<uint8_t>& head, size_t maxBytes) {
    // Bytes 1f 8b open every gzip stream. Anything else, or a head shorter than two bytes, is
    // turned away without a log line.
    if (head.size() < 2 || head[0] != 0x1f || head[1] != 0x8b) return std::nullopt;
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK) return std::nullopt;
    // The full maxBytes is allocated up front, so the caller's limit is also the memory used.
    std::vector<uint8_t> out(maxBytes);
    z.next_in = const_cast<Bytef*>(head.data());
    z.avail_in = static_cast<uInt>(head.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    while (rc == Z_OK && z.avail_out > 0 && z.avail_in > 0) rc = inflate(&z, Z_SYNC_FLUSH);
    // What was unpacked is the part of the buffer zlib did not leave free. It may be 0 when the
    // head ends inside the gzip header, and the result is then an empty vector, not none.
    const size_t got = out.size() - z.avail_out;
    inflateEnd(&z);
    // A cut stream stops with Z_BUF_ERROR; only a stream that is wrong from the start is refused.
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return std::nullopt;
    out.resize(got);
    return out;
}
