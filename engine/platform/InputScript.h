#pragma once
// Timed input for headless and scripted runs. One event per line:
//
//   # comment
//   <when> down <x> <y> [id]      pointer press    (x, y: window pixels, origin top-left)
//   <when> move <x> <y> [id]      pointer move
//   <when> up <x> <y> [id]        pointer release
//   <when> tap <x> <y>            press, and release one frame later
//   <when> drag <x0> <y0> <x1> <y1> <seconds>   press, move every frame, release
//   <when> key <name>             key press and release (escape/back, space, enter, a..z, f1..f12)
//   <when> keydown <name> | keyup <name>
//   <when> text <utf-8 text to the end of the line>
//   <when> pause | resume         the app goes to the background and comes back
//   <when> screenshot <file.png>  writes the frame to a PNG
//   <when> quit
//
// <when> is seconds of real time since start ("1.5") or a frame number ("f90"), at most an hour
// (3600 s or f216000); a drag lasts at most an hour too. A line that is not read whole (a bad
// number such as "1.0junk", an unknown key name, words left over) is refused with an error naming
// it, and the rest of the script runs. A command makes at most 216,000 events (a drag's moves are
// spread out to fit) and a script at most 1,000,000.

#include "engine/math/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/** A parsed input script. */
class InputScript {
public:
    /** What an event does. */
    enum class Kind : uint8_t { Down, Move, Up, KeyDown, KeyUp, Text, Pause, Resume, Screenshot, Quit };
    /** One timed event, kept small (a long drag is hundreds of thousands of them): its key name,
     *  text or file is argOf(event). */
    struct Event {
        double time = 0;   ///< seconds, or the frame number when byFrame
        Vec2 pos;          ///< top-left origin as written
        int id = 0;        ///< pointer id
        uint32_t arg = 0;  ///< index of its key name, text or file (0: none)
        Kind kind = Kind::Down;
        bool byFrame = false;
    };
    /** Longest time or duration, in seconds. */
    static constexpr double kMaxSeconds = 3600;
    /** Latest frame number of a time ("f216000": an hour at 60 frames a second). */
    static constexpr double kMaxFrames = kMaxSeconds * 60;
    /** Most events one command expands into (an hour of frames at 60 a second). */
    static constexpr size_t kMaxEventsPerCommand = 216000;
    /** Most events of a whole script. */
    static constexpr size_t kMaxEventsPerScript = 1000000;
    /** Largest script file read, in bytes. */
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    /** Parses a script; bad lines are reported in errors and skipped. */
    static InputScript parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    /** Reads and parses a script file; false when it cannot be read or is over kMaxFileBytes. */
    static bool load(const std::string& path, InputScript& out, std::vector<std::string>* errors = nullptr);

    /** Events due by this time and frame, in order, each once. */
    std::vector<Event> due(double seconds, uint64_t frame);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }
    /** The key name, text or file of an event (empty for none). */
    const std::string& argOf(const Event& e) const { return args_[e.arg < args_.size() ? e.arg : 0]; }
    /** The name an event kind is written with ("down", "keydown", ...). */
    static const char* kindName(Kind k);

private:
    std::vector<Event> events_;
    std::vector<std::string> args_{std::string()};
    size_t next_ = 0;
};

}  // namespace eng
