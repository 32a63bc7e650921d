#pragma once
// The hot replays list "good_replays.xml": a root <Replays> of <replay>
// elements, each with mainKey, id, owner, ownerIcon, title, url, like and time.
// It comes from the bucket, so it is other people's input: it is refused whole
// when it is larger than 256 KiB, holds more than 1000 entries, is not XML, or
// an entry's like or time is missing or not a number.

#include "replay/cloud/ReplayItem.h"

#include <optional>
#include <string>
#include <vector>

/** Reads and ranks the hot replays list. */
class GoodReplaysConfProxy {
public:
    /** Largest list read, bytes. */
    static constexpr size_t MAX_BYTES = 256u << 10;
    /** Most entries a list may hold. */
    static constexpr size_t MAX_ENTRIES = 1000;
    /** Likes one day of age is worth in the ranking. */
    static constexpr double LIKES_PER_DAY = 100.0;

    static GoodReplaysConfProxy& instance();

    /** The entries ranked by like + 100 x whole days of time (newer and more liked first; equal
     *  scores keep the file's order); an empty list for a list without entries; none, with a
     *  warning, for a list it refuses. */
    std::optional<std::vector<ReplayItem>> getReplayByXML(const std::string& xmlText) const;

    /** The ranking score of an entry. */
    static double score(const ReplayItem& item);
};
