/*
 * Both start and retry lead to startLoad, which either reads a local resource at once or runs a
 * routine that waits for one HTTP answer. Either path hands any text it got to onLoaded and ends
 * in finish, which runs the waiting callback even after a failure. A nonzero request_ marks an
 * answer still awaited, which a new attempt or destruction must cancel.
 */
#include "modes/EventLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"

#include "core/data/TeamsConfigProxy.h"
#include "core/data/World.h"
#include "modes/EventConfProxy.h"

#include <algorithm>
#include <sstream>

std::string EventLoader::defaultURL() {
    return std::string(OBJECT_STORE_HOST) + "/" + BUCKET + "/" + OBJECT_NAME;
}

std::string EventLoader::URL() {
    return eng::Prefs::getString(URL_PREF, defaultURL());
}

void EventLoader::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
    if (!primary_) setEnabled(false);
}

void EventLoader::start() {
    if (primary_) startLoad();
}

void EventLoader::retry(std::function<void()> cb) {
    // A callback still waiting from an earlier attempt is replaced without being run.
    callBack = std::move(cb);
    startLoad();
}

void EventLoader::startLoad() {
    // Stopping the old routine first keeps it from resuming and running finish for the abandoned
    // attempt.
    stopAllRoutines();
    if (request_) eng::Http::cancel(request_);
    request_ = 0;
    if (loadLocalData && developmentBuild) {
        if (auto text = eng::Resources::loadText(LOCAL_RESOURCE, ".xml"))
            onLoaded(*text);
        else
            eng::Log::warn(std::string("event list: no local list ") + LOCAL_RESOURCE);
        finish();
        return;
    }
    startRoutine(load());
}

eng::Routine EventLoader::load() {
    const std::string base = URL();
    // An address that already has a query is extended: "host/a?x=1" becomes "host/a?x=1&ran=N".
    std::ostringstream address;
    // A fresh query each time, so that no cache on the way answers.
    address << base << (base.find('?') == std::string::npos ? "?ran=" : "&ran=") << eng::Random::cosmetic().value();
    answered_ = false;
    answer_ = {};
    ++requests_;
    eng::HttpOptions opt;
    opt.maxResponseBytes = MAX_BODY_BYTES;
    opt.timeoutSeconds = timeoutSeconds;
    opt.connectTimeoutSeconds = std::min(timeoutSeconds, opt.connectTimeoutSeconds);
    request_ = eng::Http::get(
        address.str(), this,
        [this](const eng::HttpResponse& r) {
            answer_ = r;
            answered_ = true;
        },
        opt);
    // Id 0 means no request began, so the answer is filled in here; otherwise the wait below would
    // never end.
    if (!request_) {
        answer_.error = "no HTTP service";
        answered_ = true;
    }
    co_await eng::WaitUntil{[this] { return answered_; }};
    request_ = 0;
    if (answer_.ok())
        onLoaded(answer_.text());
    else
        eng::Log::warn("event list: download failed: " + answer_.error + "; the previous list is kept");
    finish();
}

void EventLoader::finish() {
    if (!callBack) return;
    // Moved out before the call, so a callback that calls retry does not lose the new one it
    // stores.
    auto cb = std::move(callBack);
    callBack = nullptr;
    cb();
}

void EventLoader::onLoaded(const std::string& xml) {
    EventConfProxy::instance().initData(World::loaded().teams, xml);
}

void EventLoader::onDestroy() {
    if (request_) eng::Http::cancel(request_);
    request_ = 0;
}
