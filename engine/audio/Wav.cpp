/*
 * Reads and writes 16-bit PCM WAV bytes. inspect walks the chunks and fills a Layout, samples
 * converts the bytes that Layout points at, and decode runs the two in turn. encode16 goes the
 * other way, writing a 44-byte header and then the samples. Numbers are put together byte by byte,
 * lowest first, so the host's byte order does not matter.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::wav {

namespace {

uint32_t rd32(const uint8_t* p) {
    // The top byte is made unsigned before its shift, since 0x80 or more shifted by 24 does not
    // fit in an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t rd16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
void put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

/** WAVE_FORMAT_PCM and WAVE_FORMAT_EXTENSIBLE format tags. */
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
/** Highest sample rate accepted (Hz); anything above is treated as damage. */
constexpr uint32_t kMaxSampleRate = 192000;

}  // namespace

bool inspect(const uint8_t* data, size_t size, Layout& out, std::string& error) {
    out = Layout{};
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    size_t pos = 12;
    bool haveFmt = false;
    uint16_t channels = 0, bits = 0;
    uint32_t rate = 0;
    while (pos + 8 <= size) {
        const uint8_t* ck = data + pos;
        uint32_t len = rd32(ck + 4);
        size_t body = pos + 8;
        // Written as a subtraction because body + len could wrap with a 32-bit size_t; the loop
        // condition keeps body within size.
        if (len > size - body) {
            // A truncated data chunk still holds usable samples; any other chunk is damage.
            if (std::memcmp(ck, "data", 4) != 0) {
                error = "chunk runs past the end of the file";
                return false;
            }
            len = static_cast<uint32_t>(size - body);
        }
        if (std::memcmp(ck, "fmt ", 4) == 0) {
            if (len < 16) {
                error = "format chunk too short";
                return false;
            }
            uint16_t tag = rd16(data + body);
            channels = rd16(data + body + 2);
            rate = rd32(data + body + 4);
            bits = rd16(data + body + 14);
            // The extensible form holds the real format code at offset 24, so the chunk needs 26
            // bytes before it can be read.
            if (tag == kFormatExtensible && len >= 26) tag = rd16(data + body + 24);
            if (tag != kFormatPcm || bits != 16) {
                error = "only 16-bit PCM is supported";
                return false;
            }
            if (channels < 1 || channels > 2) {
                error = "only mono or stereo is supported";
                return false;
            }
            if (rate == 0 || rate > kMaxSampleRate) {
                error = "bad sample rate";
                return false;
            }
            haveFmt = true;
        } else if (std::memcmp(ck, "data", 4) == 0) {
            if (!haveFmt) {
                error = "data before format";
                return false;
            }
            size_t frameBytes = 2u * channels;
            out.channels = channels;
            out.sampleRate = static_cast<int>(rate);
            // The division drops a partial last frame: 10 bytes of stereo give 2 frames, and 2
            // bytes stay unread.
            out.frames = len / frameBytes;
            out.dataOffset = body;
            return true;
        }
        // After a final odd chunk without its pad byte, pos ends one past size, which just ends
        // the loop.
        pos = body + len + (len & 1u);  // chunks are padded to even sizes
    }
    error = haveFmt ? "no data chunk" : "no format chunk";
    return false;
}

// Checks no bounds itself: the layout must come from a successful inspect of these same bytes.
std::vector<float> samples(const uint8_t* data, const Layout& layout) {
    std::vector<float> out(layout.frames * static_cast<size_t>(layout.channels));
    const uint8_t* s = data + layout.dataOffset;
    // Dividing by 32768 turns -32768 into exactly -1 and 32767 into just under 1.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(rd16(s + 2 * i)) / 32768.0f;
    return out;
}

bool decode(const uint8_t* data, size_t size, Pcm& out, std::string& error) {
    out = Pcm{};
    Layout l;
    if (!inspect(data, size, l, error)) return false;
    out.channels = l.channels;
    out.sampleRate = l.sampleRate;
    out.samples = samples(data, l);
    return true;
}

std::vector<uint8_t> encode16(const std::vector<float>& samples, int channels, int sampleRate) {
    std::vector<uint8_t> b;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    b.reserve(44 + dataBytes);
    putTag(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    put32(b, 36 + dataBytes);
    putTag(b, "WAVE");
    putTag(b, "fmt ");
    put32(b, 16);
    put16(b, kFormatPcm);
    put16(b, static_cast<uint16_t>(channels));
    put32(b, static_cast<uint32_t>(sampleRate));
    put32(b, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(b, static_cast<uint16_t>(channels * 2));
    put16(b, 16);
    putTag(b, "data");
    put32(b, dataBytes);
    for (float f : samples) {
        float c = std::clamp(f, -1.0f, 1.0f);
        // Scaling by 32767 keeps +1 inside the int16 range. Reading divides by 32768, so a 1.0
        // written here comes back as about 0.99997.
        long v = std::lround(c * 32767.0f);
        put16(b, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return b;
}

}  // namespace eng::wav
