/*
 * Parses a replay's XML into a record and checks the values as it goes. read handles the document
 * level, then hands the data element to a Reader, whose methods each read one kind of value and
 * return false on a fault. Callers chain them with && so that the first false unwinds to read,
 * which returns the fault text and drops the half-filled record. Elements are looked up by name,
 * and an absent simple value keeps the default its field already had. List sizes are checked
 * before the vectors are resized, so a damaged file cannot ask for huge ones.
 */
#include "replay/ReplayXmlReader.h"

#include "engine/core/Xml.h"

#include "kickscene/ClipLibrary.h"
#include "replay/CompleteReplayData.h"
#include "replay/ReplayFormat.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

using eng::XmlNode;

namespace {

/** Frames of every clip of the library, by clip index (a recorded frame may equal the count: a
 *  clip that has just ended keeps its last index plus one). */
const std::vector<int>& clipFrames() {
    // Counted once, on the first call, and kept for the life of the program, so body can look up a
    // limit for each pose without going back to the library.
    static const std::vector<int> counts = [] {
        std::vector<int> c;
        for (const ClipDef& d : ClipLibrary::all()) c.push_back(static_cast<int>(ClipLibrary::frames(d).size()));
        return c;
    }();
    return counts;
}

std::string_view trim(std::string_view s) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

/** Where in the document a value is: a chain of element names (and list places), written out only
 *  when a fault is reported, so reading a valid file builds no texts. */
struct Where {
    // Points at a Where on the caller's stack, so a Where must not outlive the one it was built
    // from. The chains here only go down into calls, which keeps that true.
    const Where* parent = nullptr;
    const char* name = "";
    // Negative for an element that is not in a list. A bad x in the fourth frame's ball reads
    // "data.frames[3].ball.pos.x".
    int index = -1;
    std::string text() const {
        std::string s = parent ? parent->text() + "." : std::string();
        s += name;
        if (index >= 0) s += "[" + std::to_string(index) + "]";
        return s;
    }
};

/** Walks the document; the first fault stops it. */
class Reader {
public:
    std::string fault;
    bool ok() const { return fault.empty(); }

    // Keeps the first fault if called again, and returns false in each case so that a caller can
    // write return fail(...). The path text is put together only here.
    bool fail(const Where& where, const std::string& what) {
        if (ok()) fault = where.text() + ": " + what;
        return false;
    }

    /** A number read whole (a float also finite); a missing element keeps out as it is. */
    template <class N>
    bool number(XmlNode parent, const char* tag, N& out, const Where& where) {
        XmlNode n = parent.child(tag);
        // An absent element is no fault of its own: the result is true as long as nothing failed
        // earlier.
        if (!n) return ok();
        std::string t = n.text();
        std::string_view v = trim(t);
        // Parsed into a local and copied to out only after the checks, so a refused value does not
        // overwrite the default.
        N x{};
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), x);
        const bool whole = std::is_integral_v<N>;
        // The end check is what refuses "1.5x", and "1.5" for an integer, where parsing stops at
        // the point. A value out of the type's range sets ec and gets the same message. Quoted
        // text is cut to 40 bytes to keep the fault short.
        if (v.empty() || ec != std::errc() || p != v.data() + v.size())
            return fail(Where{&where, tag},
                        "\"" + t.substr(0, 40) + (whole ? "\" is not a whole number" : "\" is not a number"));
        // from_chars accepts "inf" and "nan" for floats, so they have to be refused separately.
        if constexpr (!std::is_integral_v<N>)
            if (!std::isfinite(x)) return fail(Where{&where, tag}, "\"" + t.substr(0, 40) + "\" is not finite");
        out = x;
        return true;
    }
    bool integer(XmlNode parent, const char* tag, int& out, const Where& where) {
        return number(parent, tag, out, where);
    }
    bool real(XmlNode parent, const char* tag, float& out, const Where& where) {
        return number(parent, tag, out, where);
    }
    bool boolean(XmlNode parent, const char* tag, bool& out, const Where& where) {
        XmlNode n = parent.child(tag);
        if (!n) return ok();
        std::string t = n.text();
        std::string_view v = trim(t);
        // Matched by case: "True" is refused.
        if (v == "true" || v == "1")
            out = true;
        else if (v == "false" || v == "0")
            out = false;
        else
            return fail(Where{&where, tag}, "\"" + t.substr(0, 40) + "\" is not true or false");
        return true;
    }
    bool text(XmlNode parent, const char* tag, std::string& out, const Where& where) {
        XmlNode n = parent.child(tag);
        if (!n) return ok();
        std::string t = n.text();
        std::string_view v = trim(t);
        // Measured after trimming, so surrounding white space does not count towards the limit.
        if (v.size() > ReplayFormat::MAX_NAME)
            return fail(Where{&where, tag}, "longer than " + std::to_string(ReplayFormat::MAX_NAME) + " bytes");
        out = std::string(v);
        return true;
    }
    template <class E>
    bool enumeration(XmlNode parent, const char* tag, E& out, const Where& where) {
        XmlNode n = parent.child(tag);
        if (!n) return ok();
        std::string t = n.text();
        if (!ReplayFormat::parse(trim(t), out))
            return fail(Where{&where, tag}, "unknown name \"" + t.substr(0, 40) + "\"");
        return true;
    }
    bool vec(XmlNode parent, const char* tag, eng::Vec3& out, const Where& where) {
        XmlNode n = parent.child(tag);
        if (!n) return ok();
        const Where w{&where, tag};
        return real(n, "x", out.x, w) && real(n, "y", out.y, w) && real(n, "z", out.z, w);
    }
    // Reads one pose into o, which the callers have just created, so absent parts keep the
    // defaults of a new ReplayObjectVO. The clip checks at the end run on those defaults too.
    bool body(XmlNode n, ReplayObjectVO& o, const Where& where) {
        XmlNode r = n.child("rotation");
        if (r) {
            const Where w{&where, "rotation"};
            if (!(real(r, "x", o.rotation.x, w) && real(r, "y", o.rotation.y, w) && real(r, "z", o.rotation.z, w) &&
                  real(r, "w", o.rotation.w, w)))
                return false;
        }
        if (!vec(n, "pos", o.pos, where) || !integer(n, "aniDex", o.aniDex, where) ||
            !integer(n, "aniFrame", o.aniFrame, where) || !real(n, "scaleX", o.scaleX, where))
            return false;
        const std::vector<int>& clips = clipFrames();
        // Has to come before the frame check, which uses aniDex as an index into clips.
        if (o.aniDex < 0 || o.aniDex >= static_cast<int>(clips.size()))
            return fail(Where{&where, "aniDex"}, std::to_string(o.aniDex) + " is not a clip");
        // The count itself is allowed: with a clip of 40 frames, 40 passes and 41 is refused.
        if (o.aniFrame < 0 || o.aniFrame > clips[static_cast<size_t>(o.aniDex)])
            return fail(Where{&where, "aniFrame"}, std::to_string(o.aniFrame) + " is not a frame of its clip");
        return true;
    }
    // Reads one side's players in a frame. expected belongs to the caller and is carried from
    // frame to frame: it starts at -1, takes the first frame's count, and later frames must match
    // it. With 3 in the first frame, a later frame with 2 is refused. A missing list counts as 0
    // bodies.
    bool bodies(XmlNode frame, const char* tag, std::vector<ReplayObjectVO>& out, int& expected, const Where& where) {
        std::vector<XmlNode> items;
        if (XmlNode list = frame.child(tag)) items = list.children("ReplayObjectVO");
        const int n = static_cast<int>(items.size());
        const Where list{&where, tag};
        if (n > ReplayFormat::MAX_BODIES)
            return fail(list, std::to_string(n) + " bodies, more than " + std::to_string(ReplayFormat::MAX_BODIES));
        if (expected < 0) expected = n;
        if (n != expected)
            return fail(list, std::to_string(n) + " bodies where the first frame has " + std::to_string(expected));
        out.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            if (!body(items[static_cast<size_t>(i)], out[static_cast<size_t>(i)], Where{&where, tag, i})) return false;
        return true;
    }
    bool frames(XmlNode data, ReplayData& d) {
        std::vector<XmlNode> items;
        // A missing list leaves items empty, so n is 0 and the range check below refuses it.
        if (XmlNode list = data.child("frames")) items = list.children("FrameData");
        const int n = static_cast<int>(items.size());
        const Where inData{nullptr, "data"};
        if (n < ReplayFormat::MIN_FRAMES || n > ReplayFormat::MAX_FRAMES)
            return fail(Where{&inData, "frames"},
                        std::to_string(n) + " frames, not 1 to " + std::to_string(ReplayFormat::MAX_FRAMES));
        d.frames.resize(static_cast<size_t>(n));
        // One count for each side, kept outside the loop so that each frame is compared with the
        // first.
        int friends = -1, enemeys = -1;
        for (int i = 0; i < n; ++i) {
            XmlNode f = items[static_cast<size_t>(i)];
            FrameData& out = d.frames[static_cast<size_t>(i)];
            const Where where{&inData, "frames", i};
            XmlNode ball = f.child("ball");
            if (!ball) return fail(where, "no ball");
            out.ball.emplace();
            if (!body(ball, *out.ball, Where{&where, "ball"})) return false;
            XmlNode keeper = f.child("keeper");
            // Presence must agree with haveKeepr in both directions, so whoever plays the record
            // can rely on the flag for the whole attempt.
            if (keeper && !d.haveKeepr) return fail(where, "a keeper in an attempt without one");
            if (!keeper && d.haveKeepr) return fail(where, "no keeper in an attempt with one");
            if (keeper) {
                out.keeper.emplace();
                if (!body(keeper, *out.keeper, Where{&where, "keeper"})) return false;
            }
            if (!bodies(f, "friends", out.friends, friends, where) ||
                !bodies(f, "enemeys", out.enemeys, enemeys, where) || !integer(f, "interval", out.interval, where))
                return false;
            // Checked after reading, so the default of an absent interval is held to the same
            // range.
            if (out.interval < 0 || out.interval > ReplayFormat::MAX_INTERVAL)
                return fail(Where{&where, "interval"}, std::to_string(out.interval) + " is not 0 to " +
                                                           std::to_string(ReplayFormat::MAX_INTERVAL));
        }
        return true;
    }
    bool events(XmlNode data, ReplayData& d) {
        std::vector<XmlNode> items;
        // Unlike frames, events may be missing or empty; the record then simply has none.
        if (XmlNode list = data.child("events")) items = list.children("ReplayEventData");
        const int n = static_cast<int>(items.size());
        const Where inData{nullptr, "data"};
        if (n > ReplayFormat::MAX_EVENTS)
            return fail(Where{&inData, "events"},
                        std::to_string(n) + " events, more than " + std::to_string(ReplayFormat::MAX_EVENTS));
        d.events.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            XmlNode e = items[static_cast<size_t>(i)];
            ReplayEventData& out = d.events[static_cast<size_t>(i)];
            const Where where{&inData, "events", i};
            if (!integer(e, "frame", out.frame, where) || !real(e, "soundVol", out.soundVol, where) ||
                !integer(e, "type", out.type, where))
                return false;
            // The optional is filled only when the element exists, which keeps an event without a
            // sound apart from one whose sound is an empty text.
            if (e.child("sound")) {
                out.sound.emplace();
                if (!text(e, "sound", *out.sound, where)) return false;
            }
            // type indexes no table here, but a number outside the known range is refused before
            // the record leaves the reader.
            if (out.type < ReplayEventData::FIRST_TYPE || out.type > ReplayEventData::LAST_TYPE)
                return fail(Where{&where, "type"}, std::to_string(out.type) + " is not an event type");
        }
        return true;
    }
    // Fills the record's fields in the order the writer puts them out. && stops at the first
    // fault, so later fields are not read after one.
    bool data(XmlNode n, ReplayData& d) {
        const Where w{nullptr, "data"};
        // haveKeepr comes first: the frames are checked against it.
        return boolean(n, "haveKeepr", d.haveKeepr, w) && integer(n, "team1", d.team1, w) &&
               integer(n, "team2", d.team2, w) && integer(n, "kit1", d.kit1, w) && integer(n, "kit2", d.kit2, w) &&
               integer(n, "slot", d.slot, w) && enumeration(n, "camType", d.camType, w) &&
               enumeration(n, "forwardCamType", d.forwardCamType, w) && enumeration(n, "mode", d.mode, w) &&
               frames(n, d) && vec(n, "windVel", d.windVel, w) && integer(n, "goalMan", d.goalMan, w) &&
               integer(n, "time", d.time, w) && integer(n, "groundID", d.groundID, w) && events(n, d) &&
               boolean(n, "saved", d.saved, w) && vec(n, "bullEyePos", d.bullEyePos, w);
    }
};

}  // namespace

// Returns a record only when the whole text passed. fault may be null, in which case the reason is
// dropped; on success *fault is left untouched.
std::optional<CompleteReplayData> ReplayXmlReader::read(std::string_view xml, std::string* fault) {
    auto refuse = [&](const std::string& why) -> std::optional<CompleteReplayData> {
        if (fault) *fault = why;
        return std::nullopt;
    };
    // Comes before the text is copied and parsed, so an oversized one costs neither.
    if (xml.size() > ReplayFormat::MAX_XML_BYTES)
        return refuse("the XML is larger than " + std::to_string(ReplayFormat::MAX_XML_BYTES) + " bytes");
    // Skips a UTF-8 byte order mark (EF BB BF) in front of the document. The length test keeps the
    // three index reads inside the view.
    if (xml.size() >= 3 && static_cast<unsigned char>(xml[0]) == 0xEF && static_cast<unsigned char>(xml[1]) == 0xBB &&
        static_cast<unsigned char>(xml[2]) == 0xBF)
        xml.remove_prefix(3);
    eng::XmlDoc doc;
    std::string err;
    if (!doc.parse(std::string(xml), &err)) return refuse("not XML: " + err);
    // root() stands above the document's own root element, so that element is looked for among its
    // children.
    std::vector<XmlNode> top = doc.root().children();
    if (top.empty() || top.front().name() != "CompleteReplayData")
        return refuse("the root is " +
                      (top.empty() ? std::string("missing") : "<" + top.front().name().substr(0, 40) + ">") +
                      ", not <CompleteReplayData>");
    XmlNode root = top.front();
    XmlNode data = root.child("data");
    if (!data) return refuse("no data");
    Reader r;
    CompleteReplayData out;
    const Where atRoot{nullptr, "CompleteReplayData"};
    // careerID sits beside data in the XML although it is a field of the record's data, so it is
    // read here from the root and not in Reader::data.
    if (!r.text(root, "name", out.name, atRoot) || !r.text(root, "careerID", out.data.careerID, atRoot) ||
        !r.data(data, out.data))
        return refuse(r.fault);
    return out;
}
