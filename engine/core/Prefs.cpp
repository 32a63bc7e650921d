#include "engine/core/Prefs.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Xml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace eng {

namespace {
enum class Kind { Text, Int, Float };
struct Value {
    Kind kind = Kind::Text;
    std::string text;
    int i = 0;
    float f = 0;
};
struct Store {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;
    // Writes that fail (a full or read-only disk) keep the values in memory and are tried again
    // after a pause that doubles from kFirstRetry to kLongestRetry, or at once after a change.
    bool failing = false;           ///< the last write failed (warned once)
    bool changedSinceFail = false;  ///< a value changed after that failure
    double retryDelay = 0;          ///< seconds of the current pause
    double nextTry = 0;             ///< real time of the next try while failing
    double now = 0;                 ///< the real time last handed to saveDue
};
/** Seconds before the first retry of a failed write. */
constexpr double kFirstRetry = 1.0;
/** Longest pause between two retries, seconds. */
constexpr double kLongestRetry = 60.0;
Store& store() {
    static Store s;
    return s;
}

void markChanged(Store& s) {
    s.dirty = true;
    if (s.failing) s.changedSinceFail = true;
}
/** Replaces the values with those of a preferences file's text; false (values empty) when it is
 *  not one, with the reason in err. Numbers not read whole stay the texts they are, with a warning. */
bool parseLocked(Store& s, const std::string& text, const std::string& source, std::string& err) {
    s.values.clear();
    XmlDoc doc;
    XmlNode rootNode;
    if (doc.parse(text, &err)) {
        auto roots = doc.root().children("prefs");
        if (!roots.empty()) rootNode = roots.front();
    }
    if (!rootNode) {
        if (err.empty()) err = "no <prefs> root";
        return false;
    }
    for (XmlNode n : rootNode.children()) {
        std::string key = n.attr("k");
        if (key.empty() && !n.hasAttr("k")) continue;
        Value v;
        std::string nm = n.name();
        if (nm == "s") {
            v.kind = Kind::Text;
            v.text = n.text();
        } else if (nm == "i" || nm == "f") {
            // A number not read whole is kept as the text it is, so no reader takes it for 0.
            const std::string t = n.text();
            const char* e = t.data() + t.size();
            bool whole = false;
            if (nm == "i") {
                auto r = std::from_chars(t.data(), e, v.i);
                whole = r.ec == std::errc() && r.ptr == e && !t.empty();
                v.kind = Kind::Int;
            } else {
                char* end = nullptr;
                v.f = std::strtof(t.c_str(), &end);
                whole = !t.empty() && end == t.c_str() + t.size() && std::isfinite(v.f);
                v.kind = Kind::Float;
            }
            if (!whole) {
                Log::warn(
                    cat("the preferences file ", source, " holds '", t, "' for ", key, ", which is not a number"));
                v = Value{};
                v.text = t;
            }
        } else {
            continue;
        }
        s.values[key] = v;
    }
    return true;
}

void loadLocked(Store& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    std::string path = Prefs::filePath();
    auto text = Files::readText(path);
    if (!text) return;  // first run
    std::string err;
    if (!parseLocked(s, *text, path, err)) {
        Log::warn(cat("the preferences file ", path, " is damaged (", err, "); starting with empty preferences"));
        Files::writeAtomic(path + ".damaged", *text);
    }
}

/** The preferences file's text for the values. */
std::string textLocked(const Store& s) {
    XmlDoc doc;
    XmlNode root = doc.append("prefs");
    root.setAttr("version", "1");
    for (auto& [k, v] : s.values) {
        XmlNode n = root.append(v.kind == Kind::Text ? "s" : v.kind == Kind::Int ? "i" : "f");
        n.setAttr("k", k);
        if (v.kind == Kind::Text) {
            n.setText(v.text);
        } else if (v.kind == Kind::Int) {
            n.setText(std::to_string(v.i));
        } else {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v.f));
            n.setText(buf);
        }
    }
    return doc.toString(false);
}

}  // namespace

std::string Prefs::filePath() {
    return Paths::dataDir() + "/prefs.xml";
}

bool Prefs::hasKey(const std::string& key) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    return s.values.count(key) > 0;
}

void Prefs::deleteKey(const std::string& key) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    if (s.values.erase(key)) markChanged(s);
}

void Prefs::deleteAll() {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    s.values.clear();
    markChanged(s);
}

std::string Prefs::getString(const std::string& key, const std::string& def) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    auto it = s.values.find(key);
    return it != s.values.end() && it->second.kind == Kind::Text ? it->second.text : def;
}

int Prefs::getInt(const std::string& key, int def) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    auto it = s.values.find(key);
    return it != s.values.end() && it->second.kind == Kind::Int ? it->second.i : def;
}

float Prefs::getFloat(const std::string& key, float def) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    auto it = s.values.find(key);
    return it != s.values.end() && it->second.kind == Kind::Float ? it->second.f : def;
}

void Prefs::setString(const std::string& key, const std::string& value) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    Value v;
    v.kind = Kind::Text;
    v.text = value;
    s.values[key] = v;
    markChanged(s);
}

void Prefs::setInt(const std::string& key, int value) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    s.values[key] = v;
    markChanged(s);
}

void Prefs::setFloat(const std::string& key, float value) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    Value v;
    v.kind = Kind::Float;
    v.f = value;
    s.values[key] = v;
    markChanged(s);
}

namespace {
/** Writes the store now; the caller holds the lock. Failures are warned about once; newlyFailing
 *  tells the caller that this write began a run of failures. */
bool writeLocked(Store& s, bool& newlyFailing) {
    std::string error;
    const std::string path = Prefs::filePath();
    if (Files::writeAtomic(path, textLocked(s), &error)) {
        if (s.failing) Log::info("the preferences are written again to " + path);
        s.dirty = false;
        s.failing = false;
        s.changedSinceFail = false;
        s.retryDelay = 0;
        return true;
    }
    newlyFailing = !s.failing;
    if (newlyFailing)
        Log::warn("cannot write the preferences (" + error +
                  "); they are kept in memory and written again when the disk takes them");
    s.retryDelay = s.failing ? std::min(kLongestRetry, s.retryDelay * 2) : kFirstRetry;
    s.failing = true;
    s.changedSinceFail = false;
    s.nextTry = s.now + s.retryDelay;
    return false;
}
}  // namespace

bool Prefs::save() {
    Store& s = store();
    bool ok = true, newlyFailing = false;
    {
        std::lock_guard<std::mutex> l(s.mutex);
        if (!s.loaded || !s.dirty) return true;
        ok = writeLocked(s, newlyFailing);
    }
    if (newlyFailing) onWriteFailed();
    return ok;
}

void Prefs::saveDue(double realTime) {
    Store& s = store();
    bool newlyFailing = false;
    {
        std::lock_guard<std::mutex> l(s.mutex);
        s.now = realTime;
        if (!s.loaded || !s.dirty) return;
        if (s.failing && !s.changedSinceFail && realTime < s.nextTry) return;
        writeLocked(s, newlyFailing);
    }
    if (newlyFailing) onWriteFailed();
}

bool Prefs::writeFailing() {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    return s.failing;
}

bool Prefs::loadText(const std::string& text, std::string* error) {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    s.loaded = true;
    s.dirty = false;
    std::string err;
    bool ok = parseLocked(s, text, "text", err);
    if (error) *error = err;
    return ok;
}

std::string Prefs::toText() {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    loadLocked(s);
    return textLocked(s);
}

void Prefs::reload() {
    Store& s = store();
    std::lock_guard<std::mutex> l(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.failing = false;
    s.changedSinceFail = false;
    s.retryDelay = 0;
    s.values.clear();
}

}  // namespace eng
