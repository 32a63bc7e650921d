#pragma once
// Whole-file reads and crash-safe writes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/** File helpers. */
class Files {
public:
    static std::optional<std::string> readText(const std::string& path);
    static std::optional<std::vector<uint8_t>> readBytes(const std::string& path, size_t maxBytes = SIZE_MAX);
    /** Writes to "<path>.tmp" in the same folder, flushes and fsyncs it, then renames it over path.
     *  A crash at any moment leaves either the old or the new file. False (and the old file kept) on failure. */
    static bool writeAtomic(const std::string& path, const void* data, size_t size);
    static bool writeAtomic(const std::string& path, const std::string& text) {
        return writeAtomic(path, text.data(), text.size());
    }
    /** As writeAtomic, but a failure is not logged: its reason goes to error. */
    static bool writeAtomic(const std::string& path, const void* data, size_t size, std::string* error);
    static bool writeAtomic(const std::string& path, const std::string& text, std::string* error) {
        return writeAtomic(path, text.data(), text.size(), error);
    }
    static bool remove(const std::string& path);
    static std::vector<std::string> list(const std::string& dir);
};

}  // namespace eng
