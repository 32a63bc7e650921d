/*
 * Finds and changes a slot's finished seasons in whichever place holds them: the caller's record
 * first, then the slot file, then the older text in the preferences. The overloads that take a
 * career id work on that older text alone. Reads keep an empty list apart from no list: the second
 * means a text that could not be parsed.
 */
#include "core/career/CookieForHistory.h"

#include "engine/core/Prefs.h"

#include "core/career/BackgroundSaver.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveFile.h"
#include "core/career/SeralizeUtil.h"

#include <algorithm>

namespace {
void stamp(std::vector<HistroyVO>& list, const std::string& careerID) {
    for (HistroyVO& h : list) h.careerID = careerID;
}
}  // namespace

std::optional<std::vector<HistroyVO>> CookieForHistory::read(int slotDex) {
    std::string text = eng::Prefs::getString(keyOf(slotDex), "");
    // A missing key and an empty text both count as no seasons, not as a failure.
    if (text.empty()) return std::vector<HistroyVO>{};
    auto list = SeralizeUtil::DeserializeObject<std::vector<HistroyVO>>(text, LIST_TYPE);
    if (!list) eng::Log::warn(eng::cat("the history of slot ", slotDex, " cannot be read"));
    return list;
}

void CookieForHistory::write(int slotDex, const std::vector<HistroyVO>& list) {
    eng::Prefs::setString(keyOf(slotDex), SeralizeUtil::SerializeObject(list, LIST_TYPE));
}

std::optional<std::vector<HistroyVO>> CookieForHistory::getHistory(const LeagueStatusVO* career, int slotDex) {
    // A negative slot never matches, even if the record's saveSlotID holds the same negative
    // number.
    if (career && slotDex >= 0 && career->saveSlotID == slotDex) return career->history;
    // The record was decoded for this call alone, so its list can be moved out.
    if (auto record = CookieForLeague::recordOfSlot(slotDex)) return std::move(record->history);
    return read(slotDex);
}

std::optional<std::vector<HistroyVO>> CookieForHistory::storedHistory(int slotDex, const std::string& careerID) {
    auto list = read(slotDex);
    // Filters the copy only; an unreadable text passes through as none.
    if (list) std::erase_if(*list, [&](const HistroyVO& h) { return !CareerID::owns(careerID, h.careerID); });
    return list;
}

std::optional<std::vector<HistroyVO>> CookieForHistory::getHistory(int slotDex, const std::string& careerID) {
    auto list = read(slotDex);
    if (!list) return list;
    const size_t before = list->size();
    std::erase_if(*list, [&](const HistroyVO& h) { return !CareerID::owns(careerID, h.careerID); });
    // With 5 seasons stored and 2 of them foreign, 3 are written back; when nothing was dropped
    // the store is not touched.
    if (list->size() != before) {
        eng::Log::info(eng::cat("the history of slot ", slotDex, " held ", before - list->size(),
                                " seasons of an earlier career; they are removed"));
        // Removing the key makes hasStored() false, where writing an empty list would leave the
        // key behind.
        if (list->empty())
            deleteSlot(slotDex);
        else
            write(slotDex, *list);
    }
    return list;
}

void CookieForHistory::setHistory(LeagueStatusVO* career, int slotDex, std::vector<HistroyVO> list) {
    if (career && slotDex >= 0 && career->saveSlotID == slotDex) {
        // Entries carrying another career's id would be dropped when the slot file is next read.
        stamp(list, career->careerID);
        career->history = std::move(list);
        return;
    }
    if (auto record = CookieForLeague::recordOfSlot(slotDex)) {
        stamp(list, record->careerID);
        record->history = std::move(list);
        const std::string key = CookieForLeague::getNameBySlotIndex(slotDex);
        BackgroundSaver::settleSlot(key);
        if (!CookieForLeague::save(key, SaveFile::encode(*record))) CookieForLeague::reportSaveFailure(key);
        return;
    }
    write(slotDex, list);
}

void CookieForHistory::setHistory(int slotDex, std::vector<HistroyVO> list, const std::string& careerID) {
    stamp(list, careerID);
    write(slotDex, list);
}

void CookieForHistory::deleteSlot(int slotDex) {
    eng::Prefs::deleteKey(keyOf(slotDex));
}

bool CookieForHistory::hasStored(int slotDex) {
    return eng::Prefs::hasKey(keyOf(slotDex));
}
