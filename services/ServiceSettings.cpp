/*
 * Answers each setting from stored preferences when asked and keeps no copy of its own. The
 * clock's address list is the exception in having several sources, tried in turn until one gives a
 * usable address; the others are single lookups.
 */
#include "services/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

#include <cstdlib>
#include <sstream>

namespace {

std::vector<std::string> splitAddresses(const std::string& text, const char* from) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string url;
    // Extraction splits on any run of white space, line breaks included, so extra blanks never
    // give an empty address.
    while (in >> url) {
        if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0)
            out.push_back(url);
        else
            eng::Log::warn(std::string("network clock: ") + from + " holds \"" + url + "\", which is no http address");
    }
    return out;
}

}  // namespace

std::vector<std::string> ServiceSettings::clockUrls() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(CLOCK_URLS_ENV); env && *env) {
        std::vector<std::string> urls = splitAddresses(env, CLOCK_URLS_ENV);
        // When every entry was rejected, the next source is tried instead of returning an empty
        // list.
        if (!urls.empty()) return urls;
    }
    if (eng::Prefs::hasKey(CLOCK_URLS_PREF)) {
        std::vector<std::string> urls = splitAddresses(eng::Prefs::getString(CLOCK_URLS_PREF), CLOCK_URLS_PREF);
        if (!urls.empty()) return urls;
    }
    return DEFAULT_CLOCK_URLS;
}

std::string ServiceSettings::videoAdsGameId() {
    return eng::Prefs::getString("UAGameID");
}
bool ServiceSettings::videoAdsTestMode() {
    // Only a stored 1 turns test mode on; 0, 2 or no value leaves it off.
    return eng::Prefs::getInt("UATestMode", 0) == 1;
}
std::string ServiceSettings::bannerUnitId() {
    return eng::Prefs::getString("ADBannerUnitID");
}
std::string ServiceSettings::interstitialUnitId() {
    return eng::Prefs::getString("ADInterstitialUnitID");
}
std::string ServiceSettings::storePageURL() {
    return eng::Prefs::getString("StorePageURL");
}
std::string ServiceSettings::socialPictureBase() {
    return eng::Prefs::getString("FBPictureBase", "https://graph.facebook.com/");
}
std::string ServiceSettings::scoreImageBase() {
    return eng::Prefs::getString("ScoreImageBase");
}
