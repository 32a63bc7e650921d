/*
 * Fetches the settings file in a routine and writes its two multipliers into static fields. The
 * copy that claims the instance starts the load; the reply handler only stores the answer, and the
 * waiting routine then applies it or sets a retry time that update() watches.
 */
#include "core/GlobalSetting.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Xml.h"

#include "core/data/ConfText.h"

#include <algorithm>
#include <sstream>

std::string GlobalSetting::URL() {
    return eng::Prefs::getString(URL_PREF, DEFAULT_URL);
}

std::string GlobalSetting::propertyString(const std::string& key) {
    return "GlobalSetting>0>" + key + ">0>_text";
}

void GlobalSetting::awake() {
    primary_ = eng::claimPersistentInstance(this, instance);
}

void GlobalSetting::start() {
    if (primary_) startLoad();
}

void GlobalSetting::startLoad() {
    // The old routine and request both end first, so a late reply cannot land in answer_ while a
    // new fetch waits on it.
    stopAllRoutines();
    if (request_) eng::Http::cancel(request_);
    request_ = 0;
    if (!configLoaded) startRoutine(loadConfig());
}

eng::Routine GlobalSetting::loadConfig() {
    std::ostringstream address;
    // The random query varies the address, which helps keep an HTTP cache from answering with an
    // old copy.
    address << URL() << "?ran=" << eng::Random::value();
    answered_ = false;
    answer_ = {};
    ++requests_;
    request_ = eng::Http::get(address.str(), this, [this](const eng::HttpResponse& r) {
        answer_ = r;
        answered_ = true;
    });
    // Without a request no reply would come, so a failed answer is filled in here to let the wait
    // below end.
    if (!request_) {
        answer_.error = "no request";
        answered_ = true;
    }
    co_await eng::WaitUntil{[this] { return answered_; }};
    request_ = 0;
    if (answer_.ok()) {
        onLoadConfigSuccess(answer_.text());
    } else {
        // Any pending try gives way to this one, 60 s of game time from now.
        retryAt_ = eng::Time::timeD() + RETRY_SECONDS;
    }
}

void GlobalSetting::update() {
    if (retryAt_ >= 0 && eng::Time::timeD() >= retryAt_) {
        // Cleared before the load, or every later update would restart the fetch.
        retryAt_ = -1;
        startLoad();
    }
}

void GlobalSetting::onLoadConfigSuccess(const std::string& text) {
    // Set before parsing, so a received file ends the fetching even when it holds no usable value.
    configLoaded = true;
    retryAt_ = -1;
    applySettings(text);
}

void GlobalSetting::applySettings(const std::string& text) {
    eng::XmlDoc doc;
    doc.parse(text);
    auto read = [&](const char* key, float& into) {
        std::string value = doc.root().queryText(propertyString(key));
        if (value.empty()) return;
        into = static_cast<float>(conftext::parseDouble(value).value_or(0.0));  // not a number: 0
    };
    read("keeperReactMultiper", keeperReactMultiper);
    read("myAbilityMultiper", myAbilityMultiper);
    // For example, 5 becomes 2 here, while text that is not a number was read as 0 and becomes
    // 0.3.
    keeperReactMultiper = std::clamp(keeperReactMultiper, KEEPER_MIN, KEEPER_MAX);
    myAbilityMultiper = std::clamp(myAbilityMultiper, ABILITY_MIN, ABILITY_MAX);
    std::ostringstream line;
    line << keeperReactMultiper << "  " << myAbilityMultiper;
    eng::Log::info(line.str());
}

void GlobalSetting::onDestroy() {
    // The reply handler captures this, so a pending request must not outlive the component.
    if (request_) eng::Http::cancel(request_);
}
