#pragma once
// The engine's console: info, warning and error lines. Tests capture it.

#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/** One logged line. */
struct LogEntry {
    LogLevel level;
    std::string text;
};

/** Concatenates its arguments with a string stream: cat("season ", 3) == "season 3". */
template <class... A>
std::string cat(const A&... a) {
    std::ostringstream s;
    (s << ... << a);
    return s.str();
}

/** The log. Thread-safe; lines go to stderr (unless quiet), the log file and any capture. */
class Log {
public:
    static void info(const std::string& text) { write(LogLevel::Info, text); }
    static void warn(const std::string& text) { write(LogLevel::Warning, text); }
    static void error(const std::string& text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, const std::string& text);

    /** Writes every later line to this file as well (empty path stops it). */
    static bool setFile(const std::string& path);
    /** Least level printed to stderr (default Info; tests raise it to Warning). */
    static void setConsoleLevel(LogLevel level);
    static void setQuiet(bool quiet);

    /** While alive, collects every line logged from any thread. Nested captures all see lines. */
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<LogEntry> entries() const;
        std::vector<std::string> warnings() const;  ///< warning and error texts
        bool contains(const std::string& fragment) const;
        bool hasWarning(const std::string& fragment) const;
        void clear();

    private:
        friend class Log;
        mutable std::mutex mutex_;
        std::vector<LogEntry> entries_;
    };
};

}  // namespace eng
