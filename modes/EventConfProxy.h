#pragma once
// The published event list: read from the XML the event loader received,
// checked event by event and capped, so a list from the network can only
// add well-formed events between known teams. A reading that is not an
// event list keeps the previous list.
//
//   <Events>
//     <event><id>..</id><name>..</name><team1>7</team1><team2>9</team2>
//            <endDate>2031.3.31</endDate><award>500</award><cost>2</cost>
//            <haveET>1</haveET><exp>80</exp></event>
//   </Events>
//
// Ids holding control or format characters are refused, names lose them: a
// name cannot turn its row's text around (U+202E) or hide a look-alike.

#include "core/data/EventVO.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class TeamsConfigProxy;

/** The event list (lazy singleton, main thread). */
class EventConfProxy {
public:
    /** Most events read from one list; later ones are ignored with a warning. */
    static constexpr size_t MAX_EVENTS = 200;
    /** Ids and names are cut to this many characters. */
    static constexpr size_t MAX_TEXT_CHARS = 64;
    /** Bounds of the coins and experience of a win. */
    static constexpr int MAX_AWARD = 3000, MAX_EXP = 500;
    /** Gems an event costs when the list gives none, and the most one may cost (a cost outside
     *  0..MAX_COST skips the event). */
    static constexpr int DEFAULT_COST = 2, MAX_COST = 100;

    static EventConfProxy& instance();
    /** Back to no list read (tests). */
    static void reset();

    /** A list has been read at least once. */
    bool inited() const { return _inited; }
    /** The valid events in list order (two with one id both stay). */
    const std::vector<EventVOPtr>& eventList() const { return _eventList; }
    /** The event of an id (the later one of a repeated id), or null. */
    EventVOPtr getEventVO(const std::string& eventID) const;

    /** Reads a received list. A text that is not an XML document with the root "Events" keeps the
     *  previous list (false, with a warning); otherwise the list is replaced by the events that pass
     *  the checks, each failed event skipped with a warning naming it and the reason. The events' teams
     *  are checked against these teams. */
    bool initData(const TeamsConfigProxy& teams, const std::string& xmlText);
    /** Replaces the list with these events as they are (tests and debug tools). */
    void setEvents(std::vector<EventVO> events);

    /** Seconds from 1970-01-01 00:00 UTC to the midnight that ends the day "year.month.day".
     *  Not three dot-separated parts: 0 (the event has ended). Three parts that are not a real
     *  date: 0 and *valid false. */
    static double strToSeconds(const std::string& endDateStr, bool* valid = nullptr);
    /** A text from the list made safe to show: invalid UTF-8, control characters and format
     *  characters (bidi overrides and isolates, zero-width characters, the byte-order mark, tags)
     *  dropped, cut to MAX_TEXT_CHARS characters. */
    static std::string cleanText(const std::string& s);
    /** Whether a code point is a control character (C0, DEL, C1) or a format character (Unicode
     *  category Cf). */
    static bool hiddenCharacter(uint32_t cp);
    /** Whether a text holds a control or format character (an id with one is refused, so a won
     *  event's id is always the list's own text). */
    static bool holdsHiddenCharacter(const std::string& s);

private:
    bool _inited = false;
    std::vector<EventVOPtr> _eventList;
    std::map<std::string, EventVOPtr> _dic;
};
