/*
 * Turns a record into XML text by appending to one string, with no tree in between. write fixes
 * the order of the elements, and the small methods of Out each add one kind of value, building up
 * from numbers to vectors, bodies and frames. The element names must stay the same as those
 * ReplayXmlReader looks up: it takes an unknown or renamed simple element for an absent one and
 * keeps the default without a fault.
 */
#include "replay/ReplayXmlWriter.h"

#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"

#include <charconv>
#include <cmath>

namespace {

/** Estimated XML bytes of one body's pose, for reserving the text once. */
constexpr size_t kBytesPerBody = 260;

// Appends tags and values to s. It does not track which tags are open, so each open needs a close
// with the same name, in reverse order.
class Out {
public:
    explicit Out(size_t reserve) { s.reserve(reserve); }
    std::string s;

    void open(const char* tag) {
        s += '<';
        s += tag;
        s += '>';
    }
    void close(const char* tag) {
        s += "</";
        s += tag;
        s += '>';
    }
    void empty(const char* tag) {
        s += '<';
        s += tag;
        s += " />";
    }
    // Adds the text unescaped, so it is only for text without markup characters, such as numbers,
    // true or false and the enumeration names. Free text goes through text().
    void raw(const char* tag, std::string_view text) {
        open(tag);
        s += text;
        close(tag);
    }
    void text(const char* tag, const std::string& t) {
        open(tag);
        for (char c : t) {
            // char may be signed; without the cast, the bytes of a UTF-8 letter would be negative
            // and pass the u < 0x20 test. As it is, they are copied unchanged.
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '&')
                s += "&amp;";
            else if (c == '<')
                s += "&lt;";
            else if (c == '>')
                s += "&gt;";
            else if (u < 0x20 && c != '\n' && c != '\t') {
                // Kept as a character reference so that the text reads back the same.
                s += "&#";
                // A carriage return becomes "&#13;"; written raw, an XML parser would turn it into
                // a newline.
                s += std::to_string(u);
                s += ';';
            } else {
                s += c;
            }
        }
        close(tag);
    }
    void integer(const char* tag, int v) {
        // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        raw(tag, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    }
    void real(const char* tag, float v) {
        // A non-finite value (a physics fault) would make the whole file unreadable: it is written as 0.
        raw(tag, ReplayFormat::floatText(std::isfinite(v) ? v : 0.0f));
    }
    void boolean(const char* tag, bool v) { raw(tag, v ? "true" : "false"); }
    void vec(const char* tag, const eng::Vec3& v) {
        open(tag);
        real("x", v.x);
        real("y", v.y);
        real("z", v.z);
        close(tag);
    }
    void quat(const char* tag, const eng::Quat& q) {
        open(tag);
        real("x", q.x);
        real("y", q.y);
        real("z", q.z);
        real("w", q.w);
        close(tag);
    }
    void body(const char* tag, const ReplayObjectVO& o) {
        open(tag);
        quat("rotation", o.rotation);
        vec("pos", o.pos);
        integer("aniDex", o.aniDex);
        integer("aniFrame", o.aniFrame);
        real("scaleX", o.scaleX);
        close(tag);
    }
    void bodies(const char* tag, const std::vector<ReplayObjectVO>& list) {
        // The reader counts an empty element as a list of 0 bodies.
        if (list.empty()) return empty(tag);
        open(tag);
        for (const ReplayObjectVO& o : list) body("ReplayObjectVO", o);
        close(tag);
    }
    void frame(const FrameData& f) {
        open("FrameData");
        // ball and keeper are optional and leave no element when unset. The reader refuses a frame
        // without a ball, and one whose keeper does not agree with haveKeepr.
        if (f.ball) body("ball", *f.ball);
        if (f.keeper) body("keeper", *f.keeper);
        bodies("friends", f.friends);
        bodies("enemeys", f.enemeys);
        integer("interval", f.interval);
        close("FrameData");
    }
    void event(const ReplayEventData& e) {
        open("ReplayEventData");
        integer("frame", e.frame);
        if (e.sound) text("sound", *e.sound);
        real("soundVol", e.soundVol);
        integer("type", e.type);
        close("ReplayEventData");
    }
};

size_t estimate(const ReplayData& d) {
    size_t bodies = 0;
    // The 2 stands for ball and keeper. 100 frames with 3 friends and 5 enemeys make 1000 bodies,
    // so 1024 + 260000 = 261024 bytes without events. A low estimate costs only a reallocation.
    for (const FrameData& f : d.frames) bodies += 2 + f.friends.size() + f.enemeys.size();
    return 1024 + bodies * kBytesPerBody + d.events.size() * 120;
}

}  // namespace

std::string ReplayXmlWriter::write(const CompleteReplayData& record) {
    const ReplayData& d = record.data;
    Out o(estimate(d));
    o.s += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    o.open("CompleteReplayData");
    o.text("name", record.name);
    // Left out when empty; the reader then keeps the field's default.
    if (!d.careerID.empty()) o.text("careerID", d.careerID);
    o.open("data");
    o.boolean("haveKeepr", d.haveKeepr);
    o.integer("team1", d.team1);
    o.integer("team2", d.team2);
    o.integer("kit1", d.kit1);
    o.integer("kit2", d.kit2);
    o.integer("slot", d.slot);
    o.raw("camType", ReplayFormat::name(d.camType));
    o.raw("forwardCamType", ReplayFormat::name(d.forwardCamType));
    o.raw("mode", ReplayFormat::name(d.mode));
    if (d.frames.empty()) {
        o.empty("frames");
    } else {
        o.open("frames");
        for (const FrameData& f : d.frames) o.frame(f);
        o.close("frames");
    }
    o.vec("windVel", d.windVel);
    o.integer("goalMan", d.goalMan);
    o.integer("time", d.time);
    o.integer("groundID", d.groundID);
    if (d.events.empty()) {
        o.empty("events");
    } else {
        o.open("events");
        for (const ReplayEventData& e : d.events) o.event(e);
        o.close("events");
    }
    o.boolean("saved", d.saved);
    o.vec("bullEyePos", d.bullEyePos);
    o.close("data");
    o.close("CompleteReplayData");
    // s is a member of o, not a local, so without std::move the whole text would be copied.
    return std::move(o.s);
}
