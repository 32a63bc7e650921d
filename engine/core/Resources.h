#pragma once
// Read-only resources by path without extension: "lang/lang" is
// <resource folder>/lang/lang.xml.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/** The game's read-only data. */
class Resources {
public:
    /** The file path of a resource with the given extension (".xml", ".wav", ".png"). */
    static std::string filePath(const std::string& resourcePath, const std::string& ext);
    static bool exists(const std::string& resourcePath, const std::string& ext);
    /** The resource's text; a missing one logs a warning naming it. */
    static std::optional<std::string> loadText(const std::string& resourcePath, const std::string& ext);
    static std::optional<std::vector<uint8_t>> loadBytes(const std::string& resourcePath, const std::string& ext);
};

}  // namespace eng
