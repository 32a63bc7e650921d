#pragma once
// The game's two clocks. The device clock (nowLocalSeconds) times energy and
// item limits; the network clock (nowServerSeconds) gates the daily features
// and must not follow a device clock the player moved. The network clock
// takes the time of day once from the HTTP Date header of the first of three
// web servers to answer, then runs it on with the device's real-time clock in
// whole seconds. A Date before 2020-01-01 or after 2100-01-01 is refused: no
// server of ours is that wrong, and a year-9999 time taken for a daily award
// would lock it for ages. Until an answer came, isReady is false and
// nowServerSeconds reads the device's UTC time. All times are seconds since
// 1970-01-01 UTC.

#include "engine/core/Component.h"
#include "engine/net/Http.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

/** The network clock: a persistent component (persistent-singleton rule at creation) that asks the
 *  servers, and static readings that work with or without it. Main thread. */
class GMTTimer : public eng::Component {
public:
    /** A date and time: seconds since 1970-01-01 00:00:00 UTC. */
    using DateTime = double;
    using TimeCallback = std::function<void(DateTime)>;
    /** The no-time value (the largest date-time). */
    static constexpr DateTime NO_TIME = std::numeric_limits<double>::max();
    /** Game seconds an ask waits for a valid answer. */
    static constexpr float TIME_OUT = 5.0f;
    /** Limits of one request (a server that takes longer has failed the ask anyway). */
    static constexpr float REQUEST_SECONDS = 6.0f;
    /** The network times taken: 2020-01-01 00:00:00 UTC to 2100-01-01 00:00:00 UTC. */
    static constexpr double EARLIEST_TIME = 1577836800.0;
    static constexpr double LATEST_TIME = 4102444800.0;
    /** A network time within [EARLIEST_TIME, LATEST_TIME]. */
    static bool plausibleTime(double t) { return t >= EARLIEST_TIME && t <= LATEST_TIME; }

    static inline eng::Weak<GMTTimer> instance;

    /** The addresses asked, in order (ServiceSettings::clockUrls at creation). */
    std::vector<std::string> urls;
    /** The pending answer handler; empty when nothing waits. */
    TimeCallback callBack;
    /** Failed answers of the current ask. */
    int failNum = 0;

    /** Asks every address again. cb gets the server time of the first valid answer, or NO_TIME when
     *  every address failed or TIME_OUT game seconds passed; it runs at most once. A later getTime
     *  replaces a pending cb, which then never runs. */
    void getTime(TimeCallback cb);
    /** An ask is under way. */
    bool asking() const { return static_cast<bool>(callBack); }

    /** The network time is known (stays so for the run). */
    static bool isReady();
    /** The network time in whole seconds when ready (the answer's time plus the whole seconds of real
     *  time since it came); the device's UTC time before. */
    static DateTime nowServerTime();
    /** The device's local time (UTC plus the local offset). */
    static DateTime nowLocalTime();
    /** Seconds from 1970-01-01 to nowServerTime. */
    static double nowServerSeconds();
    /** Seconds from 1970-01-01 to the device's local time (with fractions). */
    static double nowLocalSeconds();
    /** Minute (0..59) of the device's local time when the clock started (taken on first use when no
     *  clock has started); the kick scene's repeatable random seed adds it. */
    static int localStartTimeMinutes();
    /** Minute (0..59) of the network time's first answer; -1 while not ready. */
    static int serverStartTimeMinutes();
    /** Converts one Date header: "Mon, 01 Jan 2018 10:00:00 GMT" and the same with a "+hhmm" offset
     *  instead of GMT ("GMT" is dropped from a text that holds "+0") give the UTC time; "null",
     *  anything else and a day name that does not fit the date give NO_TIME. */
    static DateTime GMT2Local(const std::string& text);
    /** "yyyy-MM-dd HH:mm:ss" of a UTC time. */
    static std::string formatUtc(DateTime t);

    /** Takes a network time obtained now (tests and the debug panel); the clock runs on from it. A
     *  time that is not plausibleTime is refused with a warning (false) and changes nothing. */
    static bool setNetworkTime(double serverSeconds);
    /** Forgets the network time (tests). */
    static void resetNetworkTime();
    /** Pins the start minute that localStartTimeMinutes reads, so tests and a bug's reproduction lay
     *  out the same chances whatever the clock; a negative value unpins. */
    static void pinStartMinutes(int minutes) { pinnedMinutes_ = minutes < 0 ? -1 : minutes % 60; }
    /** In a run that repeats itself (fixed-step or headless) the clock asks no server: every ask is
     *  answered at once with the device clock's UTC time, which such a run drives itself. */
    static void answerFromDeviceClock(bool on) { answerFromDevice_ = on; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void onAnswer(size_t index, const eng::HttpResponse& r);
    void onFailed(const std::string& reason);
    void finish(DateTime t);
    void cancelRequests();
    static double startLocalTime();

    bool primary_ = false;
    std::vector<eng::HttpRequestId> requests_;
    std::vector<std::string> failures_;  ///< why each address failed in this ask
    float timeoutLeft_ = -1;             ///< game seconds to the time-out; negative: none pending

    static inline int pinnedMinutes_ = -1;
    static inline bool answerFromDevice_ = false;
    static inline double startLocalTime_ = NO_TIME;
    static inline double startServerTime_ = NO_TIME;
    static inline double startClientTime_ = 0;  ///< real-time clock at the first valid answer
};
