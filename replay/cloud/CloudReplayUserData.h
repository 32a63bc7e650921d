#pragma once
// What this device did in the cloud replay store: the local replay files it
// uploaded and the cloud replays it liked. Kept as the XML text of the record
// in the stored preference "CLOUD_REPLAY_USER_DATA", read once into a copy on
// first use and rewritten whole after every change.

#include <string>
#include <vector>

/** The device's uploaded and liked replays. */
struct CloudReplayUserData {
    static constexpr const char* CLOUD_REPLAY_USER_DATA = "CLOUD_REPLAY_USER_DATA";  ///< the preference key

    std::vector<std::string> uploadedReplays;  ///< names of local replay files ("R_1_...rp0") that were uploaded
    std::vector<std::string> likedReplays;     ///< object keys (ReplayItem::url) of cloud replays liked here

    /** Appends name to uploadedReplays (once) and rewrites the preference. */
    static void addUploadReplay(const std::string& name);
    /** Nothing while the preference does not exist; else removes name and rewrites it. */
    static void removeUploadReplay(const std::string& name);
    /** Whether name was uploaded; writes the empty record first when the preference is missing. */
    static bool isReplayUploaded(const std::string& name);
    /** Appends url to likedReplays (once) and rewrites the preference. */
    static void addLikedReplay(const std::string& url);
    /** False while the preference does not exist (without writing it); else whether url was liked. */
    static bool isReplayLiked(const std::string& url);

    /** The record as stored (the copy, read on first use). */
    static const CloudReplayUserData& current();
    /** Drops the copy: the next use reads the preference afresh. */
    static void forget();

private:
    static CloudReplayUserData& load();
    static void store();
};

template <class Ar>
void serialize(Ar& ar, CloudReplayUserData& v) {
    ar.field("uploadedReplays", v.uploadedReplays);
    ar.field("likedReplays", v.likedReplays);
}
