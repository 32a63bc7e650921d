#pragma once
// The career history of each save slot: the finished seasons of the slot's career.

#include "core/career/HistroyVO.h"

#include <optional>
#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * A career's finished seasons live in its record (LeagueStatusVO::history) and so in its slot file,
 * written together with the season they lead to. Saves made before that (slot format 1 and 2) kept
 * them in the stored preferences, as XML text under "HISTORY_PREFIX_" and the slot number; loading
 * such a slot takes them into the record, and its next save keeps them in the file.
 *
 * Each season carries the id of its career (CareerID): storing stamps the entries with the id of the
 * slot's career, reading keeps only that career's entries, and reading the older store also removes
 * any other career's from it (a new career whose start was cut short by a crash never sees the old
 * one's seasons). A slot that holds no career reads back whatever the older store holds.
 */
class CookieForHistory {
public:
    static inline const std::string HISTORY_PREFIX = "HISTORY_PREFIX_";
    /** The root element of the stored text. */
    static inline const std::string LIST_TYPE = "ArrayOfHistroyVO";

    /** The seasons of the slot's career, oldest first: those of the career the caller holds (the one
     *  in memory, or null) when it is the slot's, else those of the career in the slot file; for a
     *  slot without a career the older store's. Empty when there are none; none (with a warning) when
     *  the stored text of a slot without a career does not hold such a list. */
    static std::optional<std::vector<HistroyVO>> getHistory(const LeagueStatusVO* career, int slotDex);
    /** The seasons the older store (the preferences) holds for the career careerID; entries of
     *  another career are removed from it. */
    static std::optional<std::vector<HistroyVO>> getHistory(int slotDex, const std::string& careerID);
    /** The same without changing the store (loading a slot file reads it so). */
    static std::optional<std::vector<HistroyVO>> storedHistory(int slotDex, const std::string& careerID);
    /** Gives the slot's career these seasons, each stamped with its id: the career the caller holds
     *  (the one in memory, or null) when it is the slot's (kept by its next save); else the career in
     *  the slot file, written now; else (no career in the slot) the older store. */
    static void setHistory(LeagueStatusVO* career, int slotDex, std::vector<HistroyVO> list);
    /** Stores the list in the older store (the preferences), stamped with careerID. */
    static void setHistory(int slotDex, std::vector<HistroyVO> list, const std::string& careerID);
    /** Removes the slot's seasons from the older store. */
    static void deleteSlot(int slotDex);
    /** Whether the older store holds a text for the slot. */
    static bool hasStored(int slotDex);

    static std::string keyOf(int slotDex) { return HISTORY_PREFIX + std::to_string(slotDex); }

private:
    static std::optional<std::vector<HistroyVO>> read(int slotDex);
    static void write(int slotDex, const std::vector<HistroyVO>& list);
};
