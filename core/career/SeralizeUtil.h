#pragma once
// Serialisation helpers: the binary form of the career record (slot files) and the XML form of the
// records kept as texts in the stored preferences (the career history, the cloud replay user data).

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/career/LeagueStatusVO.h"
#include "core/career/SaveSchema.h"
#include "core/career/XmlArchive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/** Static serialisation helpers. */
class SeralizeUtil {
public:
    /** The slot-file bytes of a record (header, checksum and payload). */
    static std::vector<uint8_t> SerializeObject(const LeagueStatusVO& object);
    /** The record of slot-file bytes; null (with a warning) when they do not hold a readable career. */
    static std::shared_ptr<LeagueStatusVO> DeserializeObject(const std::vector<uint8_t>& bytes);

    /** The XML text of an object (a record or a list of records) under a root element named type. */
    template <class T>
    static std::string SerializeObject(const T& object, const std::string& type) {
        eng::XmlDoc doc;
        XmlWriter::write(doc.append(type), const_cast<T&>(object));
        return doc.toString(false);
    }
    /** The object of an XML text made by SerializeObject(object, type); none when the text does not
     *  hold one (with a warning). */
    template <class T>
    static std::optional<T> DeserializeObject(const std::string& text, const std::string& type) {
        eng::XmlDoc doc;
        std::string err;
        if (!doc.parse(text, &err)) {
            eng::Log::warn("not XML of " + type + ": " + err);
            return std::nullopt;
        }
        eng::XmlNode root = doc.root().child(type);
        if (!root) {
            eng::Log::warn("the XML text holds no " + type);
            return std::nullopt;
        }
        T out{};
        XmlReader r(root, &err);
        r.read(root, out, type.c_str());
        if (!err.empty()) {
            eng::Log::warn("the XML text of " + type + " is damaged: " + err);
            return std::nullopt;
        }
        return out;
    }

    static std::string UTF8ByteArrayToString(const std::vector<uint8_t>& bytes) {
        return std::string(bytes.begin(), bytes.end());
    }
    static std::vector<uint8_t> StringToUTF8ByteArray(const std::string& text) {
        return std::vector<uint8_t>(text.begin(), text.end());
    }
};
