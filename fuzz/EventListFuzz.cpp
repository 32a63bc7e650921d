// Fuzzes the event list reader on arbitrary text (what a hostile server could send): every event it
// keeps names an id and a name without control or format characters, two known teams that differ, a
// cost the player can pay and a bounded reward, and can be found by its id.

#include "FuzzSetup.h"
#include "core/data/TeamsConfigProxy.h"
#include "modes/EventConfProxy.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

namespace {

/** Characters (not bytes) of a well-formed UTF-8 text. */
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

bool shown(const std::string& s) {
    return !s.empty() && !EventConfProxy::holdsHiddenCharacter(s) && EventConfProxy::cleanText(s) == s &&
           characters(s) <= EventConfProxy::MAX_TEXT_CHARS;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EventConfProxy::reset();
    EventConfProxy& proxy = EventConfProxy::instance();
    const TeamsConfigProxy& teams = TeamsConfigProxy::instance();
    proxy.initData(teams, fuzz::text(data, size));
    fuzz::require(proxy.eventList().size() <= EventConfProxy::MAX_EVENTS);
    for (const EventVOPtr& e : proxy.eventList()) {
        fuzz::require(e != nullptr && shown(e->id) && shown(e->name));
        fuzz::require(e->costGems >= 0 && e->costGems <= EventConfProxy::MAX_COST);
        fuzz::require(e->awardCoins >= 0 && e->awardCoins <= EventConfProxy::MAX_AWARD);
        fuzz::require(e->exp >= 0 && e->exp <= EventConfProxy::MAX_EXP && e->awardCoins + e->exp > 0);
        fuzz::require(e->team1 != e->team2 && teams.getTeamVOByID(e->team1, nullptr) &&
                      teams.getTeamVOByID(e->team2, nullptr));
        fuzz::require(proxy.getEventVO(e->id) != nullptr);
    }
    return 0;
}
