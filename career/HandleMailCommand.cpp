#include "career/HandleMailCommand.h"

#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"

void HandleMailCommand::excute(bool saveNow) {
    const auto& vo = CookieForLeague::currentLeagueData();
    if (!vo) return;
    // The rules read the finished seasons (the history) with the running one.
    const std::vector<HistroyVO> history =
        CookieForHistory::getHistory(vo->saveSlotID).value_or(std::vector<HistroyVO>{});
    (void)history;
    onExcuted(*vo);
    if (saveNow) CookieForLeague::saveCurrentLeague(true);
}
