#pragma once
// The cloud browser's pages, kept for the whole run: the newest entries of
// the table page by page (in the order the table's cursor walked them) and
// the hot list cut into pages of ten. Opening the browser again shows what is
// cached without asking the store; a successful upload clears the newest
// pages and the table's cursor, so the next visit reads them afresh.

#include "replay/cloud/ReplayItem.h"

#include <cstdint>
#include <map>
#include <vector>

/** The browser's cached pages (static, main thread). */
class ReplayCloudSession {
public:
    using Pages = std::map<int, std::vector<ReplayItem>>;

    /** Page number (from 0) -> entries of the newest tab. */
    static inline Pages dic;
    /** Page number (from 0) -> entries of the hot tab. */
    static inline Pages dicForHot;

    /** Clears the newest pages and empties the store's cursor; the hot pages stay. */
    static void reset();
    /** Counts the resets of the run: a newest page asked for before a reset is not cached after it. */
    static uint64_t generation() { return generation_; }

private:
    static inline uint64_t generation_ = 0;
};
