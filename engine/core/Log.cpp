/*
 * Sends each logged line to stderr, an optional file and every registered capture, all under one
 * global mutex. Captures register themselves on construction and leave on destruction, and each
 * guards its own entries with a second mutex, so reading one does not hold up logging to the
 * console.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace eng {

namespace {
std::mutex g_mutex;
std::vector<Log::Capture*> g_captures;
std::ofstream g_file;
LogLevel g_consoleLevel = LogLevel::Info;
bool g_quiet = false;

const char* prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warn] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Quiet and the console level affect stderr alone; the file and the captures receive every
    // level.
    if (!g_quiet && level >= g_consoleLevel) std::fprintf(stderr, "%s%s\n", prefix(level), text.c_str());
    if (g_file.is_open()) {
        g_file << prefix(level) << text << '\n';
        // Flushed per line so that the lines before a crash are already handed to the system.
        g_file.flush();
    }
    for (Capture* c : g_captures) {
        // Lock order is the global mutex first, then the capture's; taking them the other way
        // round elsewhere could deadlock.
        std::lock_guard<std::mutex> l2(c->mutex_);
        c->entries_.push_back({level, text});
    }
}

bool Log::setFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The old file is closed before the new one is tried, so after a failed open no file is
    // written.
    if (g_file.is_open()) g_file.close();
    if (path.empty()) return true;
    g_file.open(path, std::ios::out | std::ios::trunc);
    return g_file.is_open();
}

void Log::setConsoleLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_consoleLevel = level;
}

void Log::setQuiet(bool quiet) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_quiet = quiet;
}

Log::Capture::Capture() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_captures.push_back(this);
}

Log::Capture::~Capture() {
    // Waits for a write in progress, so no writer can still hold this pointer once it is erased.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_captures.erase(std::remove(g_captures.begin(), g_captures.end(), this), g_captures.end());
}

std::vector<LogEntry> Log::Capture::entries() const {
    // Returns a copy, which stays valid while other threads keep logging.
    std::lock_guard<std::mutex> l(mutex_);
    return entries_;
}

std::vector<std::string> Log::Capture::warnings() const {
    std::lock_guard<std::mutex> l(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level != LogLevel::Info) out.push_back(e.text);
    return out;
}

bool Log::Capture::contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> l(mutex_);
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Capture::hasWarning(const std::string& fragment) const {
    std::lock_guard<std::mutex> l(mutex_);
    for (auto& e : entries_)
        if (e.level != LogLevel::Info && e.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Capture::clear() {
    std::lock_guard<std::mutex> l(mutex_);
    entries_.clear();
}

}  // namespace eng
