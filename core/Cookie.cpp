/*
 * Keeps small persistent settings in Prefs under string keys. Flags are written the same way, as
 * the text "true", but read by one of two tests, byPresence or byContent. The language id and the
 * stars per page are stored as ints, and the stars decide which pages are unlocked.
 */
#include "core/Cookie.h"

#include "engine/core/Prefs.h"

#include "core/GameConfig.h"

using eng::Prefs;

// An entry that exists but holds an empty string counts as set here, while byContent treats it as
// unset.
bool Cookie::byPresence(const std::string& key) {
    return Prefs::hasKey(key);
}
bool Cookie::byContent(const std::string& key) {
    return !Prefs::getString(key).empty();
}
void Cookie::setFlag(const std::string& key) {
    Prefs::setString(key, "true");
}

bool Cookie::teamInfoHint() {
    return byPresence("teamInfoHint");
}
void Cookie::setTeamInfoHint(bool) {
    setFlag("teamInfoHint");
}
bool Cookie::isGPConnectedBefore() {
    return byPresence("isGPConnectedBefore");
}
void Cookie::setIsGPConnectedBefore(bool) {
    setFlag("isGPConnectedBefore");
}
bool Cookie::noAds() {
    return byPresence("noAds");
}
void Cookie::setNoAds(bool) {
    setFlag("noAds");
}
bool Cookie::seeWCPack() {
    return byPresence("seeWCPack");
}
void Cookie::setSeeWCPack(bool) {
    setFlag("seeWCPack");
}

bool Cookie::choosedCloth() {
    return byContent("choosedCloth");
}
void Cookie::setChoosedCloth(bool) {
    setFlag("choosedCloth");
}
bool Cookie::gameFirstStart() {
    return byContent("gameFirstStart");
}
void Cookie::setGameFirstStart(bool) {
    setFlag("gameFirstStart");
}
// The stored key differs from the method's name; renaming it would lose flags already saved.
bool Cookie::isReviewd() {
    return byContent("PREVIEW");
}
void Cookie::setIsReviewd(bool) {
    setFlag("PREVIEW");
}
bool Cookie::submitScoreHint() {
    return byContent("submitScoreHint");
}
void Cookie::setSubmitScoreHint(bool) {
    setFlag("submitScoreHint");
}
bool Cookie::cupHint() {
    return byContent("cupHint");
}
void Cookie::setCupHint(bool) {
    setFlag("cupHint");
}
bool Cookie::tutoFinished() {
    return byContent("tutoFinished");
}
void Cookie::setTutoFinished(bool) {
    setFlag("tutoFinished");
}

// Nothing stored gives 0, which stays distinct from a stored value that can't be read as a number.
int Cookie::langID() {
    if (!Prefs::hasKey("langID")) return 0;
    // Stored but not a number: an id no language has, so the language falls back to English.
    return Prefs::getInt("langID", LANG_NOT_A_NUMBER);
}
void Cookie::setLangID(int id) {
    Prefs::setInt("langID", id);
}

int Cookie::getPageStar(int page) {
    return Prefs::getInt("pageStar" + std::to_string(page), 0);
}

// Keeps the best result: with 2 stored, a 1 is ignored and a 3 is written.
void Cookie::setPageStar(int page, int star) {
    if (star > getPageStar(page)) Prefs::setInt("pageStar" + std::to_string(page), star);
}

// Page 1 is open from the start; page 3, for example, needs at least one star on page 2. A debug
// build opens them regardless.
bool Cookie::unlocked(int page) {
    if (page == 1) return true;
    return GameConfig::IS_DEBUG || getPageStar(page - 1) > 0;
}
