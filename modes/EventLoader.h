#pragma once
// Downloads the published event list once per run (persistent, in every
// scene). The list is input from the network: the answer is size-limited and
// handed to EventConfProxy, which checks it event by event. A failed
// download only logs; the previous list stays and a waiting screen's
// callback still runs. There is no retry by itself: the event list screen
// offers one.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/net/Http.h"

#include <functional>
#include <string>

/** The persistent event list loader (persistent-singleton rule at creation). */
class EventLoader : public eng::Component {
public:
    static inline eng::Weak<EventLoader> instance;

    /** The object store our lists live in, addressed path-style: host, then bucket, then object. */
    static constexpr const char* OBJECT_STORE_HOST = "https://s3.amazonaws.com";
    static constexpr const char* BUCKET = "kickdata";
    static constexpr const char* OBJECT_NAME = "events.xml";
    /** The stored preference that replaces the address (a mirror, a test server). */
    static constexpr const char* URL_PREF = "EventListURL";
    /** The authored list read instead of the download by the development switch. */
    static constexpr const char* LOCAL_RESOURCE = "conf/events/events";
    /** Longest answer taken, bytes; a longer one fails like a failed download. */
    static constexpr size_t MAX_BODY_BYTES = 256 * 1024;
    /** Seconds a download may take before it counts as failed. */
    static constexpr float TIMEOUT_SECONDS = 20.0f;
    /** The build is a development build (built without NDEBUG); only then may loadLocalData act. */
    static inline bool developmentBuild =
#ifdef NDEBUG
        false;
#else
        true;
#endif

    /** The address fetched: the stored preference, else host/bucket/object. */
    static std::string URL();
    static std::string defaultURL();

    /** Development switch: read LOCAL_RESOURCE instead of downloading (development builds only). */
    bool loadLocalData = false;
    /** Time limit of one download, s (tests shorten it). */
    float timeoutSeconds = TIMEOUT_SECONDS;
    /** Runs once after the next load attempt ends, whatever its outcome, and is cleared. */
    std::function<void()> callBack;

    /** Stops a download still running and starts a new one (or reads the local list). */
    void startLoad();
    /** Keeps the callback for the end of this attempt, then startLoad. */
    void retry(std::function<void()> cb);
    /** Hands a received list to EventConfProxy. */
    void onLoaded(const std::string& xml);
    /** Downloads started by this loader. */
    int requestsMade() const {
        return requests_;
    }
    /** A download is under way. */
    bool loading() const {
        return request_ != 0;
    }

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    eng::Routine load();
    void finish();
    bool primary_ = false;
    eng::HttpRequestId request_ = 0;
    bool answered_ = false;
    eng::HttpResponse answer_;
    int requests_ = 0;
};
