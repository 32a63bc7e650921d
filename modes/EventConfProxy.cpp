/*
 * Turns an XML event list into shared, read-only events, kept both in document order and by id in
 * one process-wide instance. initData reads the fields, passes the shown text through cleanText
 * and the end date through strToSeconds, and then checks each event. A faulty event is skipped
 * with a warning and the rest go on, while a document that cannot be read as a list leaves the
 * previous events in place. The date and UTF-8 helpers keep no state.
 */
#include "modes/EventConfProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/data/ConfText.h"
#include "core/data/TeamsConfigProxy.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// Holds the sole instance: empty until instance() is called and emptied again by reset(), after
// which references from earlier instance() calls dangle.
std::unique_ptr<EventConfProxy>& slot() {
    static std::unique_ptr<EventConfProxy> p;
    return p;
}

/** Days from 1970-01-01 to a civil date (proleptic Gregorian). */
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The - 399 makes the division round down for negative
    // years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March: 1 April gives (153 × 1 + 2) / 5 = 31, and 1 January gives 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 has era 4 and day 135080 of it: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// m must be 1 to 12, as it indexes the table; strToSeconds checks that before it calls.
int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

/** A whole decimal number only (surrounding blanks allowed). */
std::optional<int> wholeNumber(const std::string& s) {
    return conftext::parseInt(s);
}

}  // namespace

EventConfProxy& EventConfProxy::instance() {
    auto& p = slot();
    if (!p) p = std::make_unique<EventConfProxy>();
    return *p;
}

void EventConfProxy::reset() {
    slot().reset();
}

EventVOPtr EventConfProxy::getEventVO(const std::string& eventID) const {
    auto it = _dic.find(eventID);
    return it == _dic.end() ? nullptr : it->second;
}

void EventConfProxy::setEvents(std::vector<EventVO> events) {
    _eventList.clear();
    _dic.clear();
    for (EventVO& e : events) {
        auto p = std::make_shared<const EventVO>(std::move(e));
        // The map takes its copy first, because the move below leaves p empty.
        _dic[p->id] = p;
        _eventList.push_back(std::move(p));
    }
    _inited = true;
}

double EventConfProxy::strToSeconds(const std::string& endDateStr, bool* valid) {
    if (valid) *valid = true;
    const std::vector<std::string> parts = conftext::split(endDateStr, '.');
    // Text without three parts gives 0 with valid still true; only three parts that form no real
    // date, such as 2023.2.29, set valid to false.
    if (parts.size() != 3) return 0;
    const auto y = wholeNumber(parts[0]), m = wholeNumber(parts[1]), d = wholeNumber(parts[2]);
    if (!y || !m || !d || *y < 1 || *y > 9999 || *m < 1 || *m > 12 || *d < 1 || *d > daysInMonth(*y, *m)) {
        if (valid) *valid = false;
        return 0;
    }
    // The event ends at the midnight that closes its last day.
    return static_cast<double>((daysFromCivil(*y, *m, *d) + 1) * 86400);
}

bool EventConfProxy::hiddenCharacter(uint32_t cp) {
    // Tabs and line breaks fall below 0x20, so they count as hidden too.
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F)) return true;
    // Unicode's format characters (category Cf).
    static constexpr uint32_t FORMAT[][2] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const auto& r : FORMAT)
        if (cp >= r[0] && cp <= r[1]) return true;
    return false;
}

namespace {

/** Walks the well-formed UTF-8 characters of s: each(code point, byte offset, byte length) returns
 *  false to stop. Stray and malformed bytes are passed over. */
template <typename F>
void forEachCharacter(const std::string& s, F each) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
        // byte in this place gives 0.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the string counts as stray; this test also keeps p[i +
        // k] below within bounds.
        if (len == 0 || i + len > n) {
            ++i;  // a stray byte
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        // The smallest code point for each length, which rejects overlong forms: C0 80 decodes to
        // 0, below 0x80.
        static constexpr uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Moves on one byte, not len, so a good character inside a broken sequence is still
            // found: in C3 41 the 41 is visited next.
            ++i;
            continue;
        }
        if (!each(cp, i, len)) return;
        i += len;
    }
}

}  // namespace

std::string EventConfProxy::cleanText(const std::string& s) {
    std::string out;
    size_t chars = 0;
    forEachCharacter(s, [&](uint32_t cp, size_t at, size_t len) {
        // The limit counts kept characters, not bytes, and hidden ones use none of it.
        if (chars >= MAX_TEXT_CHARS) return false;
        if (!hiddenCharacter(cp)) {
            out.append(s, at, len);
            ++chars;
        }
        return true;
    });
    return out;
}

bool EventConfProxy::holdsHiddenCharacter(const std::string& s) {
    bool hidden = false;
    forEachCharacter(s, [&](uint32_t cp, size_t, size_t) {
        // Overwriting is enough, since the walk stops at the first hidden character and leaves
        // true here.
        hidden = hiddenCharacter(cp);
        return !hidden;
    });
    return hidden;
}

bool EventConfProxy::initData(const TeamsConfigProxy& teams, const std::string& xmlText) {
    eng::XmlDoc doc;
    std::string err;
    if (!doc.parse(xmlText, &err)) {
        eng::Log::warn("event list: not an XML document (" + err + "); the previous list is kept");
        return false;
    }
    const std::vector<eng::XmlNode> roots = doc.root().children();
    if (roots.size() != 1 || roots[0].name() != "Events") {
        eng::Log::warn("event list: the document's root is not <Events>; the previous list is kept");
        return false;
    }
    const std::vector<eng::XmlNode> nodes = roots[0].children("event");
    if (const size_t others = roots[0].children().size() - nodes.size())
        eng::Log::warn("event list: " + std::to_string(others) + " element(s) other than <event> ignored");
    // Both are built aside, so the early returns above and the skips below never touch the events
    // in use.
    std::vector<EventVOPtr> list;
    std::map<std::string, EventVOPtr> dic;
    // The limit applies before the checks, so a skipped event still uses up a place.
    const size_t count = std::min(nodes.size(), MAX_EVENTS);
    for (size_t index = 0; index < count; ++index) {
        const eng::XmlNode& node = nodes[index];
        auto text = [&](const char* field) { return node.queryText(std::string(field) + ">0>_text"); };
        EventVO e;
        const std::string rawId = text("id");
        e.id = cleanText(rawId);
        e.name = cleanText(text("name"));
        e.endDate = std::string(conftext::trim(text("endDate")));
        // Uses the cleaned id, which keeps control characters out of the log; the number counts
        // from 1.
        const std::string label = "event " + std::to_string(index + 1) + (e.id.empty() ? "" : " (id \"" + e.id + "\")");
        auto skip = [&](const std::string& why) { eng::Log::warn("event list: skipped " + label + ": " + why); };
        // A number field that is present must be a whole decimal number.
        std::string badField;
        // An empty field takes its default. The first bad field is remembered, and the default
        // returned for it goes unused because the event is skipped below.
        auto number = [&](const char* field, int def) {
            const std::string t(conftext::trim(text(field)));
            if (t.empty()) return def;
            if (auto v = wholeNumber(t)) return *v;
            if (badField.empty()) badField = field;
            return def;
        };
        e.team1 = number("team1", 0);
        e.team2 = number("team2", 0);
        e.awardCoins = number("award", 0);
        e.costGems = number("cost", DEFAULT_COST);
        e.haveET = number("haveET", 0) == 1;
        e.exp = number("exp", 0);
        if (!badField.empty()) {
            skip("<" + badField + "> is not a whole number");
            continue;
        }
        bool realDate = true;
        e.endSeconds = strToSeconds(e.endDate, &realDate);
        if (!realDate) {
            skip("<endDate> \"" + cleanText(e.endDate) + "\" is not a real date");
            continue;
        }
        if (e.id.empty()) {
            skip("no <id>");
            continue;
        }
        // Tests the raw text, as e.id has already lost such characters: "a", U+200B, "b" would
        // otherwise pass as "ab" and could match another event's id.
        if (holdsHiddenCharacter(std::string(conftext::trim(rawId)))) {
            skip("<id> holds control or format characters");
            continue;
        }
        // An out-of-range price rejects the event, whereas coins and experience are clamped. A
        // price of 0 is allowed.
        if (e.costGems < 0 || e.costGems > MAX_COST) {
            skip("<cost> " + std::to_string(e.costGems) + " is outside 0.." + std::to_string(MAX_COST) + " gems");
            continue;
        }
        if (e.endDate.empty()) {
            skip("no <endDate>");
            continue;
        }
        // 0 is also what number() gives for an absent team field.
        if (e.team1 == 0 || e.team2 == 0) {
            skip("a team is missing");
            continue;
        }
        if (e.name.empty()) {
            skip("no <name>");
            continue;
        }
        // A negative award would take coins for a win; clamped before the rule that needs a reward.
        e.awardCoins = std::clamp(e.awardCoins, 0, MAX_AWARD);
        e.exp = std::clamp(e.exp, 0, MAX_EXP);
        // Runs on the clamped values: an award of -5 with no experience becomes 0 and 0, and is
        // skipped.
        if (e.awardCoins == 0 && e.exp == 0) {
            skip("no coins and no experience for a win");
            continue;
        }
        if (e.team1 == e.team2) {
            skip("a team plays itself");
            continue;
        }
        if (!teams.getTeamVOByID(e.team1, nullptr) || !teams.getTeamVOByID(e.team2, nullptr)) {
            skip("an unknown team");
            continue;
        }
        // Must come after the last use of e, which is moved from here.
        auto p = std::make_shared<const EventVO>(std::move(e));
        dic[p->id] = p;
        list.push_back(std::move(p));
    }
    if (nodes.size() > MAX_EVENTS)
        eng::Log::warn("event list: " + std::to_string(nodes.size() - MAX_EVENTS) + " events after the " +
                       std::to_string(MAX_EVENTS) + "th ignored");
    // Replaces the previous events together, even when no event passed the checks. Anyone still
    // holding an older EventVOPtr keeps that event alive.
    _eventList = std::move(list);
    _dic = std::move(dic);
    _inited = true;
    return true;
}
