#pragma once
// A replay file's identity, read from its name
// "R_<version>_<seconds since 2015>_<minute>_<team1>_<team2>_<slot>.rp0".
// Never stored: the listing makes one per file.

#include <cstdint>
#include <string>

/** What a replay file's name says. */
struct ReplaySimpleData {
    /** Whole seconds from local 2015-01-01 00:00 to the save. */
    uint32_t sec = 0;
    /** The file name, extension included. */
    std::string name;
    /** Match minute of the chance. */
    int time = 0;
    int team1 = 0;
    int team2 = 0;
    /** Format version of the file. */
    int ver = 0;
    int slot = 0;
    /** Every part of the name followed the pattern (the listing skips names that do not). */
    bool wellFormed = false;

    ReplaySimpleData() = default;
    /** Parses a file name; a name off the pattern keeps the parts it could read and wellFormed false. */
    explicit ReplaySimpleData(const std::string& fileName);

    /** The save time as "MM/yyyy/dd HH:mm:ss" (month first, the year in the middle). */
    std::string date() const;
    /** The file has the current format version, so it can be played. */
    bool avialiable() const;

    /** Seconds of local wall-clock time from 2015-01-01 00:00 to now (0 before 2015). */
    static uint32_t secondsSince2015Now();
    /** The date text of a number of seconds after local 2015-01-01 00:00. */
    static std::string dateText(uint32_t sec);
};
