/*
 * Asks several web servers for the time at once and keeps the first plausible Date as a pair:
 * startServerTime_ and the real-time reading startClientTime_ taken with it. getTime opens an ask
 * by storing callBack; onAnswer, or onFailed after the last failure or the time-out in update,
 * closes it through finish. A non-empty callBack is the sign that an ask is open. The readings are
 * static and share the pair, so they need no component.
 */
#include "services/GMTTimer.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"

#include "services/ServiceSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::array<const char*, 7> DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/** Days from 1970-01-01 to a date of the proleptic Gregorian calendar. */
long long daysFromCivil(int y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Months are numbered from March = 0, and (153 * month + 2) / 5 gives the days before one: 31
    // for April, 61 for May.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 moves day 0 from 0000-03-01 to 1970-01-01. For
    // 1970-01-01 itself era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

/** A cursor over the header text for the exact parse. */
struct Reader {
    const std::string& s;
    size_t i = 0;
    // Ignores case and moves the cursor only on a full match, so name can try one text after
    // another from the same place.
    bool lit(const std::string& t) {
        if (s.size() - i < t.size()) return false;
        for (size_t k = 0; k < t.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(s[i + k])) != std::toupper(static_cast<unsigned char>(t[k])))
                return false;
        i += t.size();
        return true;
    }
    // Takes exactly n digits, with no sign or blank. On failure the cursor stays, but out may
    // already have changed.
    bool digits(int n, int& out) {
        if (s.size() - i < static_cast<size_t>(n)) return false;
        out = 0;
        for (int k = 0; k < n; ++k) {
            const char c = s[i + static_cast<size_t>(k)];
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            out = out * 10 + (c - '0');
        }
        i += static_cast<size_t>(n);
        return true;
    }
    template <size_t N>
    int name(const std::array<const char*, N>& names) {
        for (size_t k = 0; k < N; ++k)
            if (lit(names[k])) return static_cast<int>(k);
        return -1;
    }
    bool done() const { return i == s.size(); }
};

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

/** Parses "ddd, dd MMM yyyy HH:mm:ss " followed by "GMT" (offset false) or a "+hh[:]mm" offset. */
GMTTimer::DateTime parseExact(const std::string& text, bool offsetForm) {
    Reader r{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    const int dayName = r.name(DAYS);
    if (dayName < 0 || !r.lit(", ") || !r.digits(2, d) || !r.lit(" ")) return GMTTimer::NO_TIME;
    // An unknown month gives -1 + 1 = 0, which the next test refuses.
    mo = r.name(MONTHS) + 1;
    if (mo <= 0 || !r.lit(" ") || !r.digits(4, y) || !r.lit(" ") || !r.digits(2, h) || !r.lit(":") ||
        !r.digits(2, mi) || !r.lit(":") || !r.digits(2, sec) || !r.lit(" "))
        return GMTTimer::NO_TIME;
    int offsetMinutes = 0;
    if (offsetForm) {
        int sign = 0, oh = 0, om = 0;
        if (r.lit("+"))
            sign = 1;
        else if (r.lit("-"))
            sign = -1;
        if (sign == 0 || !r.digits(2, oh)) return GMTTimer::NO_TIME;
        // The colon is optional and its result ignored: "+0130" and "+01:30" both give 90 minutes.
        r.lit(":");
        if (!r.digits(2, om) || oh > 14 || om > 59) return GMTTimer::NO_TIME;
        offsetMinutes = sign * (oh * 60 + om);
    } else if (!r.lit("GMT")) {
        return GMTTimer::NO_TIME;
    }
    // Text left over after the zone fails the parse. mo is within 1..12 by now, as daysInMonth
    // needs for its table. A leap second (sec = 60) is refused.
    if (!r.done() || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || sec > 59) return GMTTimer::NO_TIME;
    const long long days = daysFromCivil(y, mo, d);
    // The day name must be the date's own (1970-01-01 was a Thursday).
    if (((days % 7 + 7 + 4) % 7) != dayName) return GMTTimer::NO_TIME;
    // Local time minus its offset is UTC: 10:00:00 +0200 becomes 08:00:00.
    return static_cast<double>(days * 86400 + h * 3600 + mi * 60 + sec) - offsetMinutes * 60.0;
}

int minuteOf(double seconds) {
    // Floor instead of an integer remainder keeps the result in 0..59 for times before 1970 too.
    // 3725 s is minute 62, so the result is 2.
    const double m = std::floor(seconds / 60.0);
    return static_cast<int>(m - std::floor(m / 60.0) * 60.0);
}

}  // namespace

// ---------------------------------------------------------------- readings

bool GMTTimer::isReady() {
    return startServerTime_ != NO_TIME;
}

GMTTimer::DateTime GMTTimer::nowServerTime() {
    if (!isReady()) return eng::Clock::deviceUtcSeconds();
    // Only whole seconds are added: 12.9 s after the answer the clock has moved by 12. The lower
    // bound keeps it from reading earlier than the answer.
    const double passed = std::max(0.0, std::trunc(eng::Clock::realtimeSinceStartup() - startClientTime_));
    return startServerTime_ + passed;
}

GMTTimer::DateTime GMTTimer::nowLocalTime() {
    return eng::Clock::deviceLocalSeconds();
}
double GMTTimer::nowServerSeconds() {
    return nowServerTime();
}
double GMTTimer::nowLocalSeconds() {
    return eng::Clock::deviceLocalSeconds();
}

double GMTTimer::startLocalTime() {
    // The first caller fixes the value for the run; NO_TIME means not taken yet.
    if (startLocalTime_ == NO_TIME) startLocalTime_ = eng::Clock::deviceLocalSeconds();
    return startLocalTime_;
}

int GMTTimer::localStartTimeMinutes() {
    return pinnedMinutes_ >= 0 ? pinnedMinutes_ : minuteOf(startLocalTime());
}

int GMTTimer::serverStartTimeMinutes() {
    return isReady() ? minuteOf(startServerTime_) : -1;
}

bool GMTTimer::setNetworkTime(double serverSeconds) {
    if (!plausibleTime(serverSeconds)) {
        eng::Log::warn("network clock: refused the time " + formatUtc(serverSeconds) +
                       " UTC (before 2020-01-01 or after 2100-01-01)");
        return false;
    }
    // Both values must change together, as nowServerTime adds the real time passed since
    // startClientTime_ to startServerTime_.
    startServerTime_ = serverSeconds;
    startClientTime_ = eng::Clock::realtimeSinceStartup();
    return true;
}

void GMTTimer::resetNetworkTime() {
    startServerTime_ = NO_TIME;
    startClientTime_ = 0;
}

std::string GMTTimer::formatUtc(DateTime t) {
    // Must come first: NO_TIME is far too large for the conversion to long long below.
    if (t == NO_TIME) return "no time";
    const long long secs = static_cast<long long>(std::floor(t));
    long long days = secs / 86400, rem = secs % 86400;
    // A C++ remainder takes the sign of the dividend. For t = -1 this turns day 0, rem -1 into day
    // -1, rem 86399: 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from days since 1970-01-01.
    const long long z = days + 719468;
    // Reverses daysFromCivil, again with years that begin in March.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that they don't add up to an extra year.
    // For 1970-01-01 doe is 135080, giving 134991 / 365 = 369.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 counted from March are January and February, which belong to the next
    // calendar year; y adds that 1 below.
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = yoe + era * 400 + (m <= 2);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", y, m, d, rem / 3600, rem / 60 % 60,
                  rem % 60);
    return buf;
}

GMTTimer::DateTime GMTTimer::GMT2Local(const std::string& header) {
    if (header == "null") return NO_TIME;
    std::string text = header;
    bool offsetForm = false, gmtForm = false;
    if (text.find("+0") != std::string::npos) {
        // Leaves the form parseExact expects: "10:00:00 GMT+0200" becomes "10:00:00 +0200".
        for (size_t p; (p = text.find("GMT")) != std::string::npos;) text.erase(p, 3);
        offsetForm = true;
    }
    std::string upper = text;
    // The upper-case copy serves only the search for GMT; the parse reads text, where lit ignores
    // case.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper.find("GMT") != std::string::npos) {
        gmtForm = true;
        offsetForm = false;
    }
    // A header with neither form is not one a web server sends: it counts as no time.
    if (!offsetForm && !gmtForm) return NO_TIME;
    return parseExact(trimmed(text), offsetForm);
}

// ---------------------------------------------------------------- the component

void GMTTimer::awake() {
    // A copy that is not the primary keeps an empty urls, and its start asks nothing.
    primary_ = eng::claimPersistentInstance(this, instance);
    if (primary_) urls = ServiceSettings::clockUrls();
}

void GMTTimer::start() {
    if (!primary_) return;
    // Taken once: a reading made before this frame (a kick scene built first) stands, so the
    // chances' seed never changes within a run.
    startLocalTime();
    // The callback does nothing but must not be null: with an empty callBack, onAnswer would drop
    // the valid time.
    getTime([](DateTime) {});
}

void GMTTimer::getTime(TimeCallback cb) {
    callBack = std::move(cb);
    failNum = 0;
    failures_.clear();
    // Requests of an earlier ask are cancelled so that their answers can't count towards this one.
    cancelRequests();
    // Disarmed here because the two early returns below must leave no time-out pending.
    timeoutLeft_ = -1;
    if (answerFromDevice_) {
        const DateTime t = std::floor(eng::Clock::deviceUtcSeconds());
        // The clock pair is set before finish, so the callback already finds isReady true.
        startClientTime_ = eng::Clock::realtimeSinceStartup();
        startServerTime_ = t;
        eng::Log::info("network clock ready: " + formatUtc(t) + " UTC from the run's own clock");
        finish(t);
        return;
    }
    if (urls.empty()) {
        onFailed("no address to ask");
        return;
    }
    eng::HttpOptions opt;
    opt.timeoutSeconds = REQUEST_SECONDS;
    opt.connectTimeoutSeconds = REQUEST_SECONDS;
    for (size_t i = 0; i < urls.size(); ++i) {
        eng::HttpRequestId id =
            eng::Http::get(urls[i], this, [this, i](const eng::HttpResponse& r) { onAnswer(i, r); });
        requests_.push_back(id);
        // A zero id means that no request began. It is passed on as a failed answer, otherwise
        // failNum could not reach the number of addresses.
        if (!id) {
            eng::HttpResponse none;
            none.error = "no HTTP client";
            onAnswer(i, none);
        }
    }
    timeoutLeft_ = TIME_OUT;
}

void GMTTimer::onAnswer(size_t index, const eng::HttpResponse& r) {
    // This request is over, so cancelRequests must skip it.
    if (index < requests_.size()) requests_[index] = 0;
    // Any response counts, whatever its status, when it carries a valid date.
    const bool complete = r.status > 0 && (r.ok() || r.error == eng::cat("HTTP ", r.status));
    // A 404 whose error is just "HTTP 404" still gives its date; a response with some other error
    // does not.
    const std::string date = complete ? r.header("date") : std::string();
    const DateTime parsed = date.empty() ? NO_TIME : GMT2Local(date);
    const DateTime t = plausibleTime(parsed) ? parsed : NO_TIME;
    const std::string& url = index < urls.size() ? urls[index] : std::string();
    if (t != NO_TIME) {
        // Keeps the first valid answer: a later one would move the clock.
        if (!callBack) return;  // after the first valid answer or the time-out: dropped
        timeoutLeft_ = -1;
        startClientTime_ = eng::Clock::realtimeSinceStartup();
        startServerTime_ = t;
        eng::Log::info("network clock ready: " + formatUtc(t) + " UTC from " + url);
        finish(t);
        return;
    }
    ++failNum;
    if (!callBack) return;
    std::string why = !complete           ? (r.error.empty() ? "no answer" : r.error)
                      : date.empty()      ? "no Date header"
                      : parsed == NO_TIME ? "unreadable Date \"" + date + "\""
                                          : "Date \"" + date + "\" before 2020-01-01 or after 2100-01-01";
    failures_.push_back(url + ": " + why);
    // With three addresses the third failure ends the ask; until then the others may still answer.
    if (failNum >= static_cast<int>(urls.size())) onFailed("every address failed");
}

void GMTTimer::onFailed(const std::string& reason) {
    timeoutLeft_ = -1;
    if (!callBack) return;
    std::string line = "network clock: no time (" + reason;
    // A colon leads in the first reason and semicolons part the rest.
    for (size_t i = 0; i < failures_.size(); ++i) line += (i ? "; " : ": ") + failures_[i];
    eng::Log::info(line + ")");
    finish(NO_TIME);
}

void GMTTimer::finish(DateTime t) {
    // Moved out before the call so that the callback may start a new getTime, whose own callBack
    // is then not wiped. The explicit null is needed because a moved-from std::function has no
    // defined content.
    TimeCallback cb = std::move(callBack);
    callBack = nullptr;
    if (cb) cb(t);
}

void GMTTimer::update() {
    if (timeoutLeft_ < 0) return;
    // Counts scaled or stepped game time as the engine reports it, not the real-time clock used
    // for the readings.
    timeoutLeft_ -= eng::Time::deltaTime();
    if (timeoutLeft_ <= 0) onFailed(eng::cat("no valid answer within ", TIME_OUT, " s"));
}

void GMTTimer::cancelRequests() {
    for (eng::HttpRequestId id : requests_)
        if (id) eng::Http::cancel(id);
    requests_.clear();
}

void GMTTimer::onDestroy() {
    // The request handlers hold this object's pointer, so they are cancelled with it. A waiting
    // callback is dropped without being called; the static clock values remain.
    cancelRequests();
    callBack = nullptr;
}
