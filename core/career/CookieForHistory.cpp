#include "core/career/CookieForHistory.h"

#include "core/career/SeralizeUtil.h"
#include "engine/core/Prefs.h"

std::optional<std::vector<HistroyVO>> CookieForHistory::getHistory(int slotDex) {
    std::string text = eng::Prefs::getString(keyOf(slotDex), "");
    if (text.empty()) return std::vector<HistroyVO>{};
    auto list = SeralizeUtil::DeserializeObject<std::vector<HistroyVO>>(text, LIST_TYPE);
    if (!list) eng::Log::warn(eng::cat("the history of slot ", slotDex, " cannot be read"));
    return list;
}

void CookieForHistory::setHistory(int slotDex, const std::vector<HistroyVO>& list) {
    eng::Prefs::setString(keyOf(slotDex), SeralizeUtil::SerializeObject(list, LIST_TYPE));
}

void CookieForHistory::deleteSlot(int slotDex) { eng::Prefs::deleteKey(keyOf(slotDex)); }
