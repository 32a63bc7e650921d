/*
 * All reads and changes go through one copy shared by the process: load returns it or refills it
 * from the preference, a change edits its lists in place, and store writes the whole copy back.
 */
#include "replay/cloud/CloudReplayUserData.h"

#include "engine/core/Prefs.h"

#include "core/career/SeralizeUtil.h"

#include <algorithm>

namespace {

/** The copy, and the preferences file it was read from: a new data folder (another test, another
 *  profile) or a removed preference reads afresh. */
struct Cache {
    bool loaded = false;
    std::string prefsFile;
    CloudReplayUserData data;
};

Cache& cache() {
    static Cache c;
    return c;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

CloudReplayUserData& CloudReplayUserData::load() {
    Cache& c = cache();
    if (c.loaded && c.prefsFile == eng::Prefs::filePath() && eng::Prefs::hasKey(CLOUD_REPLAY_USER_DATA)) return c.data;
    c.loaded = true;
    c.prefsFile = eng::Prefs::filePath();
    // Cleared before reading, so a missing or unreadable preference cannot leave another profile's
    // lists in the copy.
    c.data = {};
    if (!eng::Prefs::hasKey(CLOUD_REPLAY_USER_DATA)) {
        store();  // an empty record is written first when none is stored
        return c.data;
    }
    auto read = SeralizeUtil::DeserializeObject<CloudReplayUserData>(eng::Prefs::getString(CLOUD_REPLAY_USER_DATA),
                                                                     "CloudReplayUserData");
    // Unreadable text stays in the preference until the next change rewrites it.
    if (read)
        c.data = std::move(*read);
    else
        eng::Log::warn("the cloud replay user data cannot be read; it starts empty");
    return c.data;
}

// Takes the copy from cache, not load: load calls this while the preference is missing, and the
// two would recurse.
void CloudReplayUserData::store() {
    eng::Prefs::setString(CLOUD_REPLAY_USER_DATA, SeralizeUtil::SerializeObject(cache().data, "CloudReplayUserData"));
}

const CloudReplayUserData& CloudReplayUserData::current() {
    return load();
}

void CloudReplayUserData::forget() {
    cache().loaded = false;
}

void CloudReplayUserData::addUploadReplay(const std::string& name) {
    CloudReplayUserData& d = load();
    // A name already present is not added again, though the preference is still rewritten.
    if (!contains(d.uploadedReplays, name)) d.uploadedReplays.push_back(name);
    store();
}

void CloudReplayUserData::removeUploadReplay(const std::string& name) {
    // Tested before load, which would otherwise create the missing preference.
    if (!eng::Prefs::hasKey(CLOUD_REPLAY_USER_DATA)) return;
    CloudReplayUserData& d = load();
    std::erase(d.uploadedReplays, name);
    store();
}

bool CloudReplayUserData::isReplayUploaded(const std::string& name) {
    return contains(load().uploadedReplays, name);
}

void CloudReplayUserData::addLikedReplay(const std::string& url) {
    CloudReplayUserData& d = load();
    if (!contains(d.likedReplays, url)) d.likedReplays.push_back(url);
    store();
}

bool CloudReplayUserData::isReplayLiked(const std::string& url) {
    // The early answer keeps a mere question from writing an empty record through load.
    if (!eng::Prefs::hasKey(CLOUD_REPLAY_USER_DATA)) return false;
    return contains(load().likedReplays, url);
}
