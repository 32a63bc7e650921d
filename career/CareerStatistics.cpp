/*
 * Turns a career's seasons into two results: a sheet of totals and honours, and a point score that
 * becomes a price. Both start by collecting the finished seasons from the slot's history and
 * building an entry for the season in progress from the live record. The totals treat that entry
 * like the others, while the score counts only its goals, assists and matches. Nothing is kept
 * here between calls, so a result reflects the career as it is handed in.
 */
#include "career/CareerStatistics.h"

#include "career/HistoryParser.h"
#include "career/MakeHistroyVOUtil.h"
#include "core/Easings.h"
#include "core/career/CookieForHistory.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"

#include <algorithm>
#include <cmath>

namespace {

/** The seasons of the slot's history, then the running season unless the career is retired. */
std::vector<HistroyVO> seasonsOf(const World& world, const LeagueStatusVO& vo, std::optional<HistroyVO>& running) {
    // A slot without stored history counts as having no finished seasons, not as a failure.
    std::vector<HistroyVO> seasons =
        CookieForHistory::getHistory(&vo, vo.saveSlotID).value_or(std::vector<HistroyVO>{});
    // The running season comes back through its own argument and is not in the returned list, so a
    // caller can weigh it differently. It stays empty for a retired career.
    if (!vo.retired) running = MakeHistroyVOUtil::make(world, vo);
    return seasons;
}

/** Points for a season's final place. */
int placePoints(int teamOrder) {
    switch (teamOrder) {
        case 1:
            return 400;
        case 2:
            return 300;
        case 3:
            return 250;
        case 4:
            return 200;
        case 5:
            return 150;
        case 6:
            return 120;
        default:
            break;
    }
    if (teamOrder >= 11 && teamOrder <= 15) return 50;
    if (teamOrder >= 16) return 30;
    return 80;  // 7 to 10, and below 1
}

/** Points of one cup of a finished season. */
int cupPoints(const World& world, const CupHistoryVO& h) {
    CupVOPtr cup = world.cups.getCupVO(h.cupID);
    if (!cup) return 0;
    // Club cups pay by difficulty and national ones pay flat amounts; finishing place and scorer
    // rank are added independently. A club cup of difficulty 3 with order 2 and goalOrder 1 gives
    // 3 * 320 + 3 * 200 = 1560.
    const int c = cup->difficulty;
    const bool national = cup->isNationalMatch;
    int v = 0;
    if (h.order == 1)
        v += national ? 2000 : c * 400;
    else if (h.order == 2)
        v += national ? 1600 : c * 320;
    else if (h.order <= 4)
        v += national ? 1000 : c * 240;
    else if (h.order <= 8)
        v += national ? 600 : c * 180;
    else if (h.order <= 16)
        v += national ? (cup->maxTeams > 16 ? 300 : 0) : c * 120;
    // goalOrder 0 (cup not found) and -1 (no row) earn the third-place points, as the rule stands.
    if (h.goalOrder == 1)
        v += national ? 1000 : c * 200;
    else if (h.goalOrder == 2)
        v += national ? 400 : c * 160;
    else if (h.goalOrder <= 3)
        v += national ? 200 : c * 100;
    return v;
}

// League play only, without final place or cups. At difficulty 5, 20 goals, 10 assists and 30
// recorded rounds give 1000 + 150 + 150 = 1300 points.
int seasonPoints(const World& world, const HistroyVO& h) {
    HistoryParser p(world, h);
    const int d = h.diffculty;
    return p.playerGoals() * d * 10 + p.playerAssist() * d * 3 + static_cast<int>(h.roundRecords.size()) * d;
}

}  // namespace

TotalLeagueRecordInfo CareerStatistics::getTotalRecordInfo(const World& world, const LeagueStatusVO& vo) {
    TotalLeagueRecordInfo info;
    std::optional<HistroyVO> running;
    std::vector<HistroyVO> seasons = seasonsOf(world, vo, running);
    if (running) seasons.push_back(std::move(*running));
    for (const HistroyVO& h : seasons) {
        HistoryParser p(world, h);
        info.goals += p.playerGoals();
        info.assists += p.playerAssist();
        info.matchs += static_cast<int>(h.roundRecords.size());
        if (p.isTopScorer()) info.topScorerLevelList.push_back(h.diffculty);
        if (p.isChampion()) info.championLevelList.push_back(h.diffculty);
        // Levels and places are pushed once per season, so the same index in both lists means the
        // same season.
        info.leagueLevels.push_back(h.diffculty);
        info.teamOrders.push_back(h.teamOrder);
        for (const CupHistoryVO& c : h.cupRecords) {
            info.goals += c.playerGoals;
            info.assists += c.playerAssists;
            info.matchs += c.playedRounds;
            CupVOPtr cup = world.cups.getCupVO(c.cupID);
            // Goals, assists and matches are already added at this point; a cup missing from the
            // configuration only loses its honours, which need its difficulty.
            if (!cup) continue;
            if (c.goalOrder == 1) info.topScorerLevelList.push_back(cup->difficulty);
            if (c.order == 1) info.championLevelList.push_back(cup->difficulty);
        }
    }
    return info;
}

int CareerStatistics::getMarketValue(const World& world, const LeagueStatusVO& vo) {
    std::optional<HistroyVO> running;
    std::vector<HistroyVO> seasons = seasonsOf(world, vo, running);
    // Place and cup points are left out for the running season, as its standings can still change.
    int v = running ? seasonPoints(world, *running) : 0;
    for (const HistroyVO& h : seasons) {
        v += seasonPoints(world, h) + h.diffculty * placePoints(h.teamOrder);
        for (const CupHistoryVO& c : h.cupRecords) v += cupPoints(world, c);
    }
    return marketValueOfPoints(v);
}

int CareerStatistics::marketValueOfPoints(int points) {
    constexpr float kMin = 100000.0f, kMax = 300000000.0f, kFull = 250000.0f;
    // Totals below 0 or above 250000 are cut off here, which bounds the price at both ends.
    const float share = std::clamp(static_cast<float>(points) / kFull, 0.0f, 1.0f);
    const float a = std::clamp(std::ceil(kMin + (kMax - kMin) * share), kMin, kMax);
    const float t = a / kMax;
    // The sine curve rises fast early and flattens near the top: half the full points already give
    // about 212 million of the 300 million.
    return static_cast<int>(std::ceil(Easings::SineEaseOut(t) * kMax));
}
