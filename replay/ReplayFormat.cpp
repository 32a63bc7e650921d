/*
 * Turns a record into file bytes and back: encode writes XML and packs it, decode unpacks and then
 * parses, and a failure in either step of decode comes back as an empty result with the reason in
 * fault. peekCareerID takes a shorter way and searches the first unpacked bytes as text, so a
 * listing need not parse whole recordings. The enumeration name tables serve both directions, so
 * parse accepts what name returns.
 */
#include "replay/ReplayFormat.h"

#include "core/career/GZip.h"
#include "replay/CompleteReplayData.h"
#include "replay/ReplayXmlReader.h"
#include "replay/ReplayXmlWriter.h"

#include <charconv>
#include <fstream>

namespace {

/** Compressed bytes read for a head, and the unpacked bytes looked at: the name and the career id
 *  (at most 255 bytes each, as escaped text up to six times that) follow the declaration. */
constexpr size_t kHeadFileBytes = 8192, kHeadXmlBytes = 4096;

// An entry's position is the enumerator's value, since nameOf and parseName cast between the two.
// The spellings are stored in files: with one changed, parse would no longer accept it in existing
// files.
constexpr const char* kCamNames[] = {"FORWARD", "LEFT_CORNOR", "RIGHT_CORNOR", "LEFT_SIDE", "RIGHT_SIDE"};
constexpr const char* kForwardNames[] = {"MIDDLE", "LEFT", "RIGHT", "RANDOM"};
constexpr const char* kModeNames[] = {"CHALLANGE", "ACADEMY", "LEAGUE", "REPLAY"};

template <class E, size_t N>
const char* nameOf(E v, const char* const (&names)[N]) {
    // A negative value wraps to a huge index here, so the single range test catches it too and the
    // first name is used.
    const auto i = static_cast<size_t>(v);
    return i < N ? names[i] : names[0];
}

// The match is exact and case-sensitive; out keeps its old value when no name fits.
template <class E, size_t N>
bool parseName(std::string_view text, E& out, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

void setFault(std::string* fault, const std::string& why) {
    if (fault) *fault = why;
}

}  // namespace

const char* ReplayFormat::name(CamType v) {
    return nameOf(v, kCamNames);
}
const char* ReplayFormat::name(ForwardCamType v) {
    return nameOf(v, kForwardNames);
}
const char* ReplayFormat::name(GameMode v) {
    return nameOf(v, kModeNames);
}
bool ReplayFormat::parse(std::string_view t, CamType& out) {
    return parseName(t, out, kCamNames);
}
bool ReplayFormat::parse(std::string_view t, ForwardCamType& out) {
    return parseName(t, out, kForwardNames);
}
bool ReplayFormat::parse(std::string_view t, GameMode& out) {
    return parseName(t, out, kModeNames);
}

std::string ReplayFormat::floatText(float v) {
    char buf[32];
    // to_chars writes no terminating NUL, so the string is built from the range that ends at
    // r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::vector<uint8_t> ReplayFormat::pack(const std::string& xml) {
    return GZip::Compress(xml.data(), xml.size(), GZIP_LEVEL);
}

std::optional<std::string> ReplayFormat::unpack(const std::vector<uint8_t>& file, std::string* fault) {
    if (file.size() > MAX_FILE_BYTES) {
        setFault(fault, "the file is larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
        return std::nullopt;
    }
    if (file.size() < 2 || file[0] != 0x1f || file[1] != 0x8b) {
        setFault(fault, "not a gzip file");
        return std::nullopt;
    }
    // The limit bounds memory, since a small gzip file can unpack to a vastly larger text.
    auto bytes = GZip::Decompress(file, MAX_XML_BYTES);
    if (!bytes) {
        setFault(fault,
                 "not a whole gzip stream, or it unpacks to more than " + std::to_string(MAX_XML_BYTES) + " bytes");
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::vector<uint8_t> ReplayFormat::encode(const CompleteReplayData& record) {
    return pack(ReplayXmlWriter::write(record));
}

std::optional<CompleteReplayData> ReplayFormat::decode(const std::vector<uint8_t>& file, std::string* fault) {
    auto xml = unpack(file, fault);
    if (!xml) return std::nullopt;
    return ReplayXmlReader::read(*xml, fault);
}

std::optional<std::string> ReplayFormat::peekCareerID(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> head(kHeadFileBytes);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; without this cut the unpacking would be
    // given trailing zeros.
    head.resize(static_cast<size_t>(in.gcount()));
    auto xml = GZip::DecompressHead(head, kHeadXmlBytes);
    if (!xml) return std::nullopt;
    std::string_view t(reinterpret_cast<const char*>(xml->data()), xml->size());
    const size_t root = t.find("<CompleteReplayData");
    const size_t data = t.find("<data", root == std::string_view::npos ? 0 : root);
    if (root == std::string_view::npos) return std::nullopt;
    // Searched from the root on; an id tag that first appears after "<data" belongs to the
    // recording, so the file counts as naming no career.
    const size_t open = t.find("<careerID>", root);
    // The id stands before the record; a file whose head ends before either is not understood.
    if (open == std::string_view::npos || (data != std::string_view::npos && open > data))
        return data == std::string_view::npos ? std::nullopt : std::optional<std::string>(std::string());
    // 10 is the length of "<careerID>": with the tag at 60 and the id "c7", from is 70, close is
    // 72 and the result is "c7".
    const size_t from = open + 10;
    const size_t close = t.find("</careerID>", from);
    if (close == std::string_view::npos) return std::nullopt;
    // Our ids are plain text; anything escaped is compared as written, which never matches ours.
    return std::string(t.substr(from, close - from));
}
