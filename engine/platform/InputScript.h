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
// <when> is seconds of real time since start ("1.5") or a frame number ("f90").

#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace eng {

/** A parsed input script. */
class InputScript {
public:
    struct Event {
        bool byFrame = false;
        double time = 0;     ///< seconds, or the frame number when byFrame
        std::string kind;    ///< down, move, up, keydown, keyup, text, pause, resume, screenshot, quit
        Vec2 pos;            ///< top-left origin as written
        int id = 0;
        std::string arg;     ///< key name, text or file
    };
    /** Parses a script; bad lines are reported in errors and skipped. */
    static InputScript parse(const std::string& text, std::vector<std::string>* errors = nullptr);
    static bool load(const std::string& path, InputScript& out, std::vector<std::string>* errors = nullptr);

    /** Events due by this time and frame, in order, each once. */
    std::vector<Event> due(double seconds, uint64_t frame);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
};

} // namespace eng
