#pragma once
// The career history of each save slot, kept in the stored preferences.

#include "career/HistroyVO.h"

#include <optional>
#include <string>
#include <vector>

/**
 * Per slot, the list of finished seasons as XML text under "HISTORY_PREFIX_" and the slot number.
 * Each season carries the id of its career (CareerID): storing stamps the entries with the id of the
 * career in the slot, reading keeps only that career's entries and removes any other career's from
 * the store (a new career whose start was cut short by a crash never sees the old one's seasons).
 * A slot that holds no career reads back whatever is stored.
 */
class CookieForHistory {
public:
    static inline const std::string HISTORY_PREFIX = "HISTORY_PREFIX_";
    /** The root element of the stored text. */
    static inline const std::string LIST_TYPE = "ArrayOfHistroyVO";

    /** The seasons of the slot's career, oldest first; an empty list when none is stored; none
     *  (with a warning) when the stored text does not hold such a list. */
    static std::optional<std::vector<HistroyVO>> getHistory(int slotDex);
    /** The same for the career careerID. */
    static std::optional<std::vector<HistroyVO>> getHistory(int slotDex, const std::string& careerID);
    /** Stores the list for the slot, each entry stamped with the id of the slot's career. */
    static void setHistory(int slotDex, std::vector<HistroyVO> list);
    /** The same for the career careerID. */
    static void setHistory(int slotDex, std::vector<HistroyVO> list, const std::string& careerID);
    /** Removes the slot's history. */
    static void deleteSlot(int slotDex);

    static std::string keyOf(int slotDex) { return HISTORY_PREFIX + std::to_string(slotDex); }

private:
    static std::optional<std::vector<HistroyVO>> read(int slotDex);
    static void write(int slotDex, const std::vector<HistroyVO>& list);
};
