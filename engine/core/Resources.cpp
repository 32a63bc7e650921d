/*
 * Turns a resource path into a file under the resource folder and reads it whole. loadText goes
 * through loadBytes, so both share its path check and warnings, and a failed read gives an empty
 * optional.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace eng {

std::string Resources::filePath(const std::string& resourcePath, const std::string& ext) {
    return Paths::resourceDir() + "/" + resourcePath + ext;
}

bool Resources::exists(const std::string& resourcePath, const std::string& ext) {
    // A path with two dots in a row is refused, even inside a name such as a..b, and without the
    // warning that loadBytes gives.
    if (resourcePath.find("..") != std::string::npos) return false;
    return Paths::exists(filePath(resourcePath, ext));
}

std::optional<std::string> Resources::loadText(const std::string& resourcePath, const std::string& ext) {
    auto b = loadBytes(resourcePath, ext);
    if (!b) return std::nullopt;
    return std::string(b->begin(), b->end());
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(const std::string& resourcePath, const std::string& ext) {
    if (resourcePath.empty() || resourcePath.find("..") != std::string::npos) {
        Log::warn(cat("bad resource path '", resourcePath, "'"));
        return std::nullopt;
    }
    auto b = Files::readBytes(filePath(resourcePath, ext));
    if (!b) Log::warn(cat("missing resource ", resourcePath, ext));
    return b;
}

}  // namespace eng
