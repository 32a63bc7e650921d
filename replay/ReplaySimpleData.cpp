/*
 * Reads a replay's identity out of its file name and converts between dates and seconds since
 * 2015. The constructor strips the extension, splits at the underscores and parses each number on
 * its own. dateText and secondsSince2015Now run in opposite directions through the two calendar
 * helpers and both count from kDays2015, so no time zone enters the text.
 */
#include "replay/ReplaySimpleData.h"

#include "engine/platform/Clock.h"

#include "replay/CookieForReplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

/** Days from 1970-01-01 to a civil date of the proleptic Gregorian calendar. */
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so the leap day comes last, and January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the days from 0000-03-01 to 1970-01-01. For 2015-01-01: y 2014, era 5, yoe 14, doy
    // 306, doe 5419, so 730485 + 5419 - 719468 = 16436.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

/** The civil date of a day count from 1970-01-01. */
void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing: doe 1460, a 29 February, gives 1459 / 365 = 3 and
    // stays in its year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

const int64_t kDays2015 = daysFromCivil(2015, 1, 1);

template <class N>
bool parseWhole(const std::string& s, N& out) {
    if (s.empty()) return false;
    // from_chars takes no leading space or plus sign, and the end check refuses "12x", though out
    // then already holds 12.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

ReplaySimpleData::ReplaySimpleData(const std::string& fileName) : name(fileName) {
    // Every ".rp0" goes, then the parts between "_".
    std::string stem = fileName;
    const std::string& ext = CookieForReplay::EXTENSION_STR;
    for (size_t at = stem.find(ext); at != std::string::npos; at = stem.find(ext)) stem.erase(at, ext.size());
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t cut = stem.find('_', from);
        parts.push_back(stem.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    bool ok = parts.size() == 7 && parts[0] == "R";
    // Clears ok but does not stop, so the parts after a bad one are still read.
    auto part = [&](size_t i, auto& v) {
        if (i < parts.size() && parseWhole(parts[i], v)) return true;
        ok = false;
        return false;
    };
    part(1, ver);
    part(2, sec);
    part(3, time);
    part(4, team1);
    part(5, team2);
    part(6, slot);
    // The loop above erases the extension anywhere in the name, so its place at the end is checked
    // here; the size test keeps the subtraction from wrapping.
    wellFormed =
        ok && fileName.size() > ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0;
}

bool ReplaySimpleData::avialiable() const {
    return ver == CookieForReplay::REPLAY_VER;
}

std::string ReplaySimpleData::date() const {
    return dateText(sec);
}

std::string ReplaySimpleData::dateText(uint32_t sec) {
    // For sec 90061 this leaves one day and 3661 seconds: "01/2015/02 01:01:01".
    const int64_t total = kDays2015 * 86400 + static_cast<int64_t>(sec);
    const int64_t days = total / 86400;
    const int64_t rest = total % 86400;
    int y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02u/%04d/%02u %02d:%02d:%02d", m, y, d, static_cast<int>(rest / 3600),
                  static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

uint32_t ReplaySimpleData::secondsSince2015Now() {
    // The device clock (eng::Clock) that runs and auto-play pin; its seconds already hold the local offset.
    const std::time_t now = static_cast<std::time_t>(std::floor(eng::Clock::deviceLocalSeconds()));
    // Split as UTC, since a local conversion would add the offset twice.
    std::tm local{};
    gmtime_r(&now, &local);
    // Wall-clock difference, as the date text adds the seconds back on the wall clock.
    const int64_t days = daysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                       static_cast<unsigned>(local.tm_mday));
    const int64_t s = (days - kDays2015) * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    if (s <= 0) return 0;
    return s > static_cast<int64_t>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(s);
}
