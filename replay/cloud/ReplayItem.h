#pragma once
// One shared replay of the cloud store: an entry of the replay table and of
// the hot replays list.

#include <string>

/** One entry of the table "kick_replays" (hash key mainKey, range key id). */
struct ReplayItem {
    std::string mainKey;    ///< hash key; always AWSManager::mainKeyValue ("kick")
    std::string id;         ///< range key: the object key of the file, "<seconds>|<device id>"
    std::string title;      ///< the uploader's description
    std::string url;        ///< object key of the replay file in the bucket (id for uploads)
    std::string owner;      ///< the uploader's name
    std::string ownerIcon;  ///< address of the uploader's picture; may be empty
    double time = 0;        ///< upload time, whole seconds since 1970-01-01 UTC (network clock)
    int like = 0;           ///< like count; 0 at upload

    bool operator==(const ReplayItem&) const = default;
};
