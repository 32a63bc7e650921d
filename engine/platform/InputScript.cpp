#include "engine/platform/InputScript.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace eng {

namespace {
bool parseWhen(const std::string& w, InputScript::Event& e) {
    try {
        if (!w.empty() && (w[0] == 'f' || w[0] == 'F')) {
            e.byFrame = true;
            e.time = std::stod(w.substr(1));
        } else {
            e.time = std::stod(w);
        }
        return std::isfinite(e.time) && e.time >= 0;
    } catch (...) {
        return false;
    }
}
} // namespace

InputScript InputScript::parse(const std::string& text, std::vector<std::string>* errors) {
    InputScript s;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto bad = [&](const std::string& why) {
        if (errors) errors->push_back(cat("line ", lineNo, ": ", why));
    };
    while (std::getline(in, line)) {
        ++lineNo;
        auto hash = line.find('#');
        if (hash != std::string::npos) line = line.substr(0, hash);
        std::istringstream ls(line);
        std::string when, kind;
        if (!(ls >> when)) continue;
        if (!(ls >> kind)) {
            bad("no event");
            continue;
        }
        Event e;
        if (!parseWhen(when, e)) {
            bad("bad time '" + when + "'");
            continue;
        }
        e.kind = kind;
        if (kind == "down" || kind == "move" || kind == "up") {
            if (!(ls >> e.pos.x >> e.pos.y)) {
                bad("needs x y");
                continue;
            }
            ls >> e.id;
            s.events_.push_back(e);
        } else if (kind == "tap") {
            if (!(ls >> e.pos.x >> e.pos.y)) {
                bad("needs x y");
                continue;
            }
            e.kind = "down";
            s.events_.push_back(e);
            Event u = e;
            u.kind = "up";
            if (u.byFrame) u.time += 1; else u.time += 1.0 / 60.0;
            s.events_.push_back(u);
        } else if (kind == "drag") {
            Vec2 a, b;
            double secs = 0;
            if (!(ls >> a.x >> a.y >> b.x >> b.y >> secs) || secs < 0) {
                bad("needs x0 y0 x1 y1 seconds");
                continue;
            }
            int steps = std::max(1, static_cast<int>(std::ceil(secs * 60.0)));
            Event d = e;
            d.kind = "down";
            d.pos = a;
            s.events_.push_back(d);
            for (int i = 1; i <= steps; ++i) {
                Event m = e;
                m.kind = "move";
                float t = static_cast<float>(i) / static_cast<float>(steps);
                m.pos = a + (b - a) * t;
                m.time = e.byFrame ? e.time + i : e.time + secs * t;
                s.events_.push_back(m);
            }
            Event u = e;
            u.kind = "up";
            u.pos = b;
            u.time = e.byFrame ? e.time + steps + 1 : e.time + secs + 1.0 / 60.0;
            s.events_.push_back(u);
        } else if (kind == "key" || kind == "keydown" || kind == "keyup") {
            if (!(ls >> e.arg)) {
                bad("needs a key name");
                continue;
            }
            if (kind == "key") {
                e.kind = "keydown";
                s.events_.push_back(e);
                Event u = e;
                u.kind = "keyup";
                if (u.byFrame) u.time += 1; else u.time += 1.0 / 60.0;
                s.events_.push_back(u);
            } else {
                s.events_.push_back(e);
            }
        } else if (kind == "text") {
            std::string rest;
            std::getline(ls, rest);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            e.arg = rest;
            s.events_.push_back(e);
        } else if (kind == "screenshot") {
            if (!(ls >> e.arg)) {
                bad("needs a file");
                continue;
            }
            s.events_.push_back(e);
        } else if (kind == "pause" || kind == "resume" || kind == "quit") {
            s.events_.push_back(e);
        } else {
            bad("unknown event '" + kind + "'");
        }
    }
    // Keep the written order for equal times.
    std::stable_sort(s.events_.begin(), s.events_.end(), [](const Event& a, const Event& b) {
        if (a.byFrame != b.byFrame) return false;
        return a.time < b.time;
    });
    return s;
}

bool InputScript::load(const std::string& path, InputScript& out, std::vector<std::string>* errors) {
    auto text = Files::readText(path);
    if (!text) return false;
    out = parse(*text, errors);
    return true;
}

std::vector<InputScript::Event> InputScript::due(double seconds, uint64_t frame) {
    std::vector<Event> out;
    // Events may mix both clocks; walk all pending ones in order, stopping at the first not due.
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        bool ready = e.byFrame ? static_cast<double>(frame) >= e.time : seconds + 1e-9 >= e.time;
        if (!ready) break;
        out.push_back(e);
        ++next_;
    }
    return out;
}

} // namespace eng
