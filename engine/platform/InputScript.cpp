/*
 * Parses a text script into a time-sorted list of small events and hands them out as time passes.
 * Each line is read word by word into a scratch list, and only a line that passes every check is
 * added to the script, so a refused line leaves nothing behind. Commands such as tap and drag
 * expand into plain presses, moves and releases. After the sort, due moves a cursor through the
 * list, so callers should pass times and frames that do not go back.
 */
#include "engine/platform/InputScript.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

namespace eng {

namespace {

/** The words of one line, read one at a time. */
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}
    bool next(std::string& w) { return static_cast<bool>(in_ >> w); }
    /** The rest of the line after one separating space. */
    std::string rest() {
        // Reading a word leaves the space after it in the stream. Only that one is removed, so
        // further leading spaces belong to the text.
        std::string r;
        std::getline(in_, r);
        if (!r.empty() && r[0] == ' ') r.erase(0, 1);
        return r;
    }
    // Consumes a word when there is one, so call it only after all wanted words are taken.
    bool atEnd() {
        std::string w;
        return !(in_ >> w);
    }

private:
    std::istringstream in_;
};

/** A whole word as a finite number; "1.0junk", "nan" and "inf" are not. */
bool number(const std::string& w, double& out) {
    const char* b = w.data();
    const char* e = b + w.size();
    if (b != e && *b == '+') ++b;  // from_chars takes no plus sign
    auto r = std::from_chars(b, e, out);
    // The end pointer must reach the end of the word, which is what refuses trailing characters.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

bool number(const std::string& w, float& out) {
    double d = 0;
    // Read as a double first, so the range is checked before the value is narrowed to float.
    if (!number(w, d) || std::fabs(d) > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}

bool integer(const std::string& w, int& out) {
    auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc() && r.ptr == w.data() + w.size();
}

}  // namespace

const char* InputScript::kindName(Kind k) {
    switch (k) {
        case Kind::Down:
            return "down";
        case Kind::Move:
            return "move";
        case Kind::Up:
            return "up";
        case Kind::KeyDown:
            return "keydown";
        case Kind::KeyUp:
            return "keyup";
        case Kind::Text:
            return "text";
        case Kind::Pause:
            return "pause";
        case Kind::Resume:
            return "resume";
        case Kind::Screenshot:
            return "screenshot";
        case Kind::Quit:
            return "quit";
    }
    return "?";
}

InputScript InputScript::parse(const std::string& text, std::vector<std::string>* errors) {
    InputScript s;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Captures lineNo by reference, so each message names the line being read at that moment.
    auto bad = [&](const std::string& why) {
        if (errors) errors->push_back(cat("line ", lineNo, ": ", why));
    };
    std::vector<Event> made;
    while (std::getline(in, line)) {
        ++lineNo;
        auto hash = line.find('#');
        // The cut comes before any parsing, so a # also ends the text of a text event.
        if (hash != std::string::npos) line = line.substr(0, hash);
        Words words(line);
        std::string when, kind, arg;
        // Blank lines and lines with only a comment end here without an error.
        if (!words.next(when)) continue;
        if (!words.next(kind)) {
            bad("no event");
            continue;
        }
        Event e;
        e.byFrame = !when.empty() && (when[0] == 'f' || when[0] == 'F');
        const double limit = e.byFrame ? kMaxFrames : kMaxSeconds;
        // "f90" is read as 90 frames and "1.5" as seconds. Fractions pass for frames too: "f1.5"
        // falls due at frame 2.
        if (!number(e.byFrame ? when.substr(1) : when, e.time) || e.time < 0 || e.time > limit) {
            bad("bad time '" + when + "' (seconds or f and a frame number, from 0 to an hour)");
            continue;
        }
        made.clear();
        auto point = [&](Vec2& p) {
            std::string x, y;
            return words.next(x) && words.next(y) && number(x, p.x) && number(y, p.y);
        };
        // Copies e as it stands, so position and id must be set before the call. The delay is
        // given in both units and the one matching the line's clock is used. The returned pointer
        // is good only until the next add, which may move the vector's storage.
        auto add = [&](Kind k, double frames, double secs) {
            Event u = e;
            u.kind = k;
            u.time += u.byFrame ? frames : secs;
            made.push_back(u);
            return &made.back();
        };
        if (kind == "down" || kind == "move" || kind == "up") {
            if (!point(e.pos)) {
                bad("needs x y");
                continue;
            }
            std::string id;
            // The id is optional: with no word left it stays 0, but a word that is not an integer
            // refuses the line.
            if (words.next(id) && !integer(id, e.id)) {
                bad("bad pointer id '" + id + "'");
                continue;
            }
            add(kind == "down" ? Kind::Down : kind == "move" ? Kind::Move : Kind::Up, 0, 0);
        } else if (kind == "tap") {
            if (!point(e.pos)) {
                bad("needs x y");
                continue;
            }
            add(Kind::Down, 0, 0);
            // Released one frame later: a tap at f10 goes up at f11, and one at 1.0 s at about
            // 1.017 s.
            add(Kind::Up, 1, 1.0 / 60.0);
        } else if (kind == "drag") {
            Vec2 a, b;
            std::string dur;
            double secs = 0;
            if (!point(a) || !point(b) || !words.next(dur)) {
                bad("needs x0 y0 x1 y1 seconds");
                continue;
            }
            if (!number(dur, secs) || secs < 0 || secs > kMaxSeconds) {
                bad("bad duration '" + dur + "' (seconds, from 0 to an hour)");
                continue;
            }
            // One move per frame at 60 frames a second, within the command's share of events.
            const double wanted = std::ceil(secs * 60.0);
            // Two places are kept for the press and the release. A 0.5 s drag gives 30 moves, a
            // drag of 0 s still gives 1, and a full hour is held to 215998.
            const int steps = static_cast<int>(std::clamp(wanted, 1.0, static_cast<double>(kMaxEventsPerCommand - 2)));
            e.pos = a;
            add(Kind::Down, 0, 0);
            for (int i = 1; i <= steps; ++i) {
                // i starts at 1, so the last move has t = 1 and lands on b. With 30 steps, move 15
                // is halfway, 0.25 s into a 0.5 s drag.
                float t = static_cast<float>(i) / static_cast<float>(steps);
                add(Kind::Move, i, secs * t)->pos = a + (b - a) * t;
            }
            add(Kind::Up, steps + 1, secs + 1.0 / 60.0)->pos = b;
        } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
            Key k{};
            if (!words.next(arg)) {
                bad("needs a key name");
                continue;
            }
            if (!Input::keyFromName(arg, k)) {
                bad("unknown key '" + arg + "'");
                continue;
            }
            if (kind == "key") {
                add(Kind::KeyDown, 0, 0);
                add(Kind::KeyUp, 1, 1.0 / 60.0);
            } else {
                add(kind == "keydown" ? Kind::KeyDown : Kind::KeyUp, 0, 0);
            }
        } else if (kind == "text") {
            // Takes everything left on the line, which is why text is exempt from the leftover
            // check below.
            arg = words.rest();
            add(Kind::Text, 0, 0);
        } else if (kind == "screenshot") {
            if (!words.next(arg)) {
                bad("needs a file");
                continue;
            }
            add(Kind::Screenshot, 0, 0);
        } else if (kind == "pause" || kind == "resume" || kind == "quit") {
            add(kind == "pause" ? Kind::Pause : kind == "resume" ? Kind::Resume : Kind::Quit, 0, 0);
        } else {
            bad("unknown event '" + kind + "'");
            continue;
        }
        if (kind != "text" && !words.atEnd()) {
            bad("unexpected words after the " + kind + " event");
            continue;
        }
        // Checked for the whole command at once, so a drag is never cut off without its release.
        // Later, shorter lines may still fit.
        if (s.events_.size() + made.size() > kMaxEventsPerScript) {
            bad(cat("the script would hold more than ", kMaxEventsPerScript, " events"));
            continue;
        }
        if (!arg.empty()) {
            // All events of the command share one stored string, as the press and release of "key"
            // do. Slot 0 of args_ is the empty string meaning none, so the first stored one gets
            // index 1. The index must be taken before the push.
            for (Event& m : made) m.arg = static_cast<uint32_t>(s.args_.size());
            s.args_.push_back(std::move(arg));
        }
        s.events_.insert(s.events_.end(), made.begin(), made.end());
    }
    // In time order, frames counted at 60 a second against seconds; the written order for equal times.
    auto at = [](const Event& e) { return e.byFrame ? e.time / 60.0 : e.time; };
    // Stable, so that events at equal times keep their written order; f90 and 1.5 compare as
    // equal.
    std::stable_sort(s.events_.begin(), s.events_.end(), [&](const Event& a, const Event& b) { return at(a) < at(b); });
    return s;
}

bool InputScript::load(const std::string& path, InputScript& out, std::vector<std::string>* errors) {
    auto bytes = Files::readBytes(path, kMaxFileBytes);
    // On failure out is untouched; on success it is replaced whole and its cursor starts from the
    // beginning.
    if (!bytes) return false;
    out = parse(std::string(bytes->begin(), bytes->end()), errors);
    return true;
}

std::vector<InputScript::Event> InputScript::due(double seconds, uint64_t frame) {
    std::vector<Event> out;
    // Events may mix both clocks; walk all pending ones in order, stopping at the first not due.
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        // The small allowance keeps rounding in summed frame times from delaying an event by a
        // frame.
        bool ready = e.byFrame ? static_cast<double>(frame) >= e.time : seconds + 1e-9 >= e.time;
        // A waiting event holds back those behind it, even if their own clock is ready: 1.6 s
        // waits until f90 has been given out.
        if (!ready) break;
        out.push_back(e);
        ++next_;
    }
    return out;
}

}  // namespace eng
