/*
 * Keeps the data and resource folders in two file-level strings, where an empty string means not
 * chosen yet. The first getter call fills its string from the environment or a default, so a
 * folder set before that call wins.
 */
#include "engine/core/Paths.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>

#ifndef TOUCHLINE_DEFAULT_RESOURCES
#define TOUCHLINE_DEFAULT_RESOURCES "resources"
#endif

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string g_data;
std::string g_res;

std::string defaultDataDir() {
    // A variable set to an empty text counts as unset. With XDG_DATA_HOME=/x and no
    // TOUCHLINE_DATA_DIR the result is /x/touchline.
    if (const char* d = std::getenv("TOUCHLINE_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/touchline";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/touchline";
    return "touchline-data";
}
}  // namespace

const std::string& Paths::dataDir() {
    if (g_data.empty()) setDataDir(defaultDataDir());
    return g_data;
}

void Paths::setDataDir(const std::string& dir) {
    g_data = dir;
    if (!makeDirs(dir)) Log::error(cat("cannot create the data folder ", dir));
}

std::string Paths::dataSubdir(const std::string& name) {
    std::string d = dataDir() + "/" + name;
    makeDirs(d);
    return d;
}

const std::string& Paths::resourceDir() {
    if (g_res.empty()) {
        if (const char* r = std::getenv("TOUCHLINE_RESOURCES"); r && *r)
            g_res = r;
        else
            g_res = TOUCHLINE_DEFAULT_RESOURCES;
    }
    return g_res;
}

void Paths::setResourceDir(const std::string& dir) {
    g_res = dir;
}

bool Paths::makeDirs(const std::string& dir) {
    std::error_code ec;
    // create_directories also returns false for a folder that already exists, so the answer comes
    // from is_directory; ec keeps both calls from throwing.
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}

bool Paths::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace eng
