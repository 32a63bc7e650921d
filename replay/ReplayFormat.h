#pragma once
// The replay file format: gzip (one member) of the UTF-8 XML of one
// CompleteReplayData. Every record is an element holding one child element per
// field, in field order, named as the field; a list holds one element per
// entry named after the entry's type; a vector has x, y, z and a quaternion x,
// y, z, w; a null field (no keeper, the sound of an event without one) writes
// no element. Integers are decimal, floats the shortest text that reads back
// to the same 32-bit value, booleans "true" / "false", enumerations their
// member names. Reading starts from the defaults and sets the fields whose
// elements are present; a byte-order mark, a declaration and namespace
// attributes are accepted.
//
// Files are outside input (the cloud store shares them): reading checks every
// size, count and value before use and refuses a damaged file, naming its first
// fault. The limits below are those checks.

#include "kickscene/GameMode.h"
#include "kickscene/LevelData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CompleteReplayData;

/** Limits, gzip and the shared pieces of the replay file format. */
class ReplayFormat {
public:
    /** Frames a file may hold: at least one, at most a full recording. */
    static constexpr int MIN_FRAMES = 1, MAX_FRAMES = 901;
    /** Team-mates or opponents in one frame. */
    static constexpr int MAX_BODIES = 30;
    /** Events a file may hold. */
    static constexpr int MAX_EVENTS = 100;
    /** Largest frame interval, ms. */
    static constexpr int MAX_INTERVAL = 100;
    /** Longest text (file name, career id, sound name), bytes. */
    static constexpr size_t MAX_NAME = 255;
    /** Largest unpacked XML, bytes: what our writer makes of the largest record the checks allow
     *  (901 frames of 62 bodies, every number at its longest text: about 15.9 MB), plus a quarter.
     *  The replay tests measure it. */
    static constexpr size_t MAX_XML_BYTES = 19u << 20;
    /** Largest file, bytes: our writer's gzip of that record with flight-like numbers (about 2.8 MB),
     *  plus a half. The replay tests measure it. */
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;
    /** The gzip level of the files we write: fast enough for one frame's step on a phone, still
     *  about a sixth of the XML. */
    static constexpr int GZIP_LEVEL = 3;

    /** The file bytes of a record. */
    static std::vector<uint8_t> encode(const CompleteReplayData& record);
    /** The record of file bytes; none (fault says why) when they are not a whole, valid replay. */
    static std::optional<CompleteReplayData> decode(const std::vector<uint8_t>& file, std::string* fault = nullptr);

    /** gzip of XML text. */
    static std::vector<uint8_t> pack(const std::string& xml);
    /** The XML text of file bytes: refuses a file above MAX_FILE_BYTES, a stream that is not whole
     *  gzip and one that unpacks to more than MAX_XML_BYTES. */
    static std::optional<std::string> unpack(const std::vector<uint8_t>& file, std::string* fault = nullptr);

    /** The career id in the first bytes of a replay file; none when the head cannot be read (not
     *  gzip, no root, cut short before it); empty when the file holds none. */
    static std::optional<std::string> peekCareerID(const std::string& path);

    // Enumerations by member name.
    static const char* name(CamType v);
    static const char* name(ForwardCamType v);
    static const char* name(GameMode v);
    static bool parse(std::string_view text, CamType& out);
    static bool parse(std::string_view text, ForwardCamType& out);
    static bool parse(std::string_view text, GameMode& out);

    /** The shortest decimal text that reads back to the same float ("0.1", "-0", "3.4028235e+38"). */
    static std::string floatText(float v);
};
