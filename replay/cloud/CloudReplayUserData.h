#pragma once
// The device's lists of replays it uploaded to the cloud store and cloud
// replays it liked, kept as XML text in the stored preference
// "CLOUD_REPLAY_USER_DATA". The cloud store itself keeps the rest.

#include <string>
#include <vector>

/** The uploaded and liked lists. */
struct CloudReplayUserData {
    /** Local replay file names already uploaded. */
    std::vector<std::string> uploadedReplays;
    /** Cloud replay names the user liked. */
    std::vector<std::string> likedReplays;
};

/** Its fields in order, for the XML archives of the stored texts. */
template <class Ar>
void serialize(Ar& ar, CloudReplayUserData& v) {
    ar.field("uploadedReplays", v.uploadedReplays);
    ar.field("likedReplays", v.likedReplays);
}
