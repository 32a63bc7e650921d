/*
 * Resolves the cloud settings through get and checks them before the store is used. isSetUp tests
 * the pool id first and then the four service addresses, stopping at the first failure so that
 * reason names a single cause. Nothing is cached here, so a changed variable or preference counts
 * from the next call.
 */
#include "replay/cloud/CloudSettings.h"

#include "engine/core/Prefs.h"
#include "engine/net/AwsService.h"

#include <cctype>
#include <cstdlib>

std::string CloudSettings::get(const Entry& e) {
    if (const char* v = std::getenv(e.env); v && *v) return v;
    std::string stored = eng::Prefs::getString(e.pref);
    return stored.empty() ? std::string(e.fallback) : stored;
}

bool CloudSettings::validPoolId(const std::string& text) {
    size_t colon = text.find(':');
    // The first colon ends a prefix of 1 to 32 characters; a second colon falls into the tail and
    // fails the UUID test.
    if (colon == std::string::npos || colon == 0 || colon > 32) return false;
    for (size_t i = 0; i < colon; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (!(std::islower(c) || std::isdigit(c) || c == '-')) return false;
    }
    std::string uuid = text.substr(colon + 1);
    if (uuid.size() != 36) return false;
    for (size_t i = 0; i < uuid.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? uuid[i] != '-' : !std::isxdigit(static_cast<unsigned char>(uuid[i]))) return false;
    }
    return true;
}

bool CloudSettings::usableAddress(const std::string& url) {
    auto e = eng::AwsEndpoint::parse(url);
    // Text that does not parse gives an empty result and is refused before its scheme is read.
    return e && (e->scheme == "https" || e->loopback());
}

bool CloudSettings::isSetUp(std::string* reason) {
    auto fail = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    std::string pool = get(POOL_ID);
    if (pool.empty()) return fail("no identity pool id is set");
    if (!validPoolId(pool)) return fail("the identity pool id is not one");
    for (const Entry* e : {&IDENTITY_URL, &TABLE_URL, &BUCKET_URL, &HOTLIST_URL})
        if (!usableAddress(get(*e)))
            return fail(std::string("the address of ") + e->pref +
                        " is not https (or http to this machine): " + get(*e));
    return true;
}
