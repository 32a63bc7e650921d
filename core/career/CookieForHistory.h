#pragma once
// The career history of each save slot, kept in the stored preferences.

#include "career/HistroyVO.h"

#include <optional>
#include <string>
#include <vector>

/** Per slot, the list of finished seasons as XML text under "HISTORY_PREFIX_" and the slot number. */
class CookieForHistory {
public:
    static inline const std::string HISTORY_PREFIX = "HISTORY_PREFIX_";
    /** The root element of the stored text. */
    static inline const std::string LIST_TYPE = "ArrayOfHistroyVO";

    /** The slot's seasons, oldest first; an empty list when none is stored; none (with a warning)
     *  when the stored text does not hold such a list. */
    static std::optional<std::vector<HistroyVO>> getHistory(int slotDex);
    /** Stores the list for the slot, replacing what was there. */
    static void setHistory(int slotDex, const std::vector<HistroyVO>& list);
    /** Removes the slot's history. */
    static void deleteSlot(int slotDex);

    static std::string keyOf(int slotDex) { return HISTORY_PREFIX + std::to_string(slotDex); }
};
