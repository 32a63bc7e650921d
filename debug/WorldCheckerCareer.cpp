// The checks of the career record around the league world: the purse, the club's schedule, the season
// history, the slot file, and the bundles the season tests and the auto-play run call.
#include "engine/core/Log.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/HistroyVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/SaveFile.h"
#include "core/data/LeagueConfProxy.h"
#include "debug/WorldChecker.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

// Takes the second list by value, so the temporary a check returns can be emptied by moving its
// strings. Messages keep the order in which the checks ran.
void append(std::vector<std::string>& out, std::vector<std::string> more) {
    out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

// Zero coins and zero gems are valid, and energy may sit on either bound; an empty result means
// the purse holds.
std::vector<std::string> WorldChecker::checkPurse(const LeagueStatusVO& vo) {
    std::vector<std::string> out;
    if (vo.coin < 0) out.push_back(eng::cat("coin ", vo.coin, " below 0"));
    if (vo.gems < 0) out.push_back(eng::cat("gems ", vo.gems, " below 0"));
    if (vo.energy < 0 || vo.energy > GameConfig::TOTAL_ENERGY)
        out.push_back(eng::cat("energy ", vo.energy, " outside 0..", GameConfig::TOTAL_ENERGY));
    return out;
}

// Compares the record just before the award is taken with the one just after. Purse faults of the
// later record come first in the result.
std::vector<std::string> WorldChecker::checkFinalAward(const LeagueStatusVO& before, const LeagueStatusVO& after) {
    std::vector<std::string> out = checkPurse(after);
    // With the award already taken there is no single payment to measure, so the coin and gem
    // comparisons are skipped.
    if (before.finalAwardGot) {
        out.push_back("the season's final award had been taken before");
        return out;
    }
    if (!after.finalAwardGot) out.push_back("the season's final award is not marked taken");
    // The award less 15 % of it (whole coins) for each missed row of six, never below 0; all met: in full.
    const int award = after.myContract ? after.myContract->finalAward : 0;
    // Widened before subtracting, so the difference of two int balances cannot overflow.
    const int64_t paid = static_cast<int64_t>(after.coin) - before.coin;
    // The cut is truncated once and then multiplied by the misses, not recomputed for each count.
    // An award of 1010 gives a cut of 151, so two misses leave 1010 - 302 = 708.
    const int64_t cut = static_cast<int64_t>(0.15f * static_cast<float>(award));
    bool possible = false;
    // The number of missed rows is not worked out here, so each count from 0 to 6 is tried and one
    // matching payment is enough. Without a contract the award is 0, and only an unchanged coin
    // balance passes.
    for (int misses = 0; misses <= 6 && !possible; ++misses) {
        const int64_t left = std::max<int64_t>(0, award - cut * misses);
        // A purse near the int limit takes only what still fits: from 2147483600 coins, an award
        // of 100 may add just 47.
        const int64_t want = std::min<int64_t>(static_cast<int64_t>(before.coin) + left, INT32_MAX) - before.coin;
        // A finished contract must be paid in full, so only zero misses can match it.
        if (paid == want && (!after.finishContract || misses == 0)) possible = true;
    }
    if (!possible)
        out.push_back(eng::cat("the purse went from ", before.coin, " to ", after.coin, " coins for a final award of ",
                               award, after.finishContract ? " with every target met" : ""));
    if (after.gems != before.gems) out.push_back(eng::cat("gems changed from ", before.gems, " to ", after.gems));
    return out;
}

// Holds only once the league season is played out, since it wants as many finished matches as the
// league has rounds. That is why checkSeasonEnd runs it and checkRound does not.
std::vector<std::string> WorldChecker::checkSchedule(const LeagueStatusVO& vo) {
    const TeamStatusVO* me = vo.myTeamStatus();
    // The club's own record decides the league; the index stored in the career is the fallback
    // when there is no such record.
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(me ? me->leagueIndex : vo.myLeagueIndex);
    if (!league) return {eng::cat("the club's league ", vo.myLeagueIndex, " does not exist")};
    const std::vector<ScheduleVO> schedule = StatisticsUtil::getLeagueTeamSchedule(World::loaded(), vo, vo.myTeam);
    int played = 0;
    for (const ScheduleVO& s : schedule) played += s.isDone ? 1 : 0;
    std::vector<std::string> out;
    if (static_cast<int>(schedule.size()) != league->totalRounds)
        out.push_back(eng::cat("the club's schedule has ", schedule.size(), " entries, not ", league->totalRounds));
    if (played != league->totalRounds)
        out.push_back(eng::cat("the club played ", played, " of its ", league->totalRounds, " league rounds"));
    return out;
}

// For a season that has just begun: every earlier season must be archived exactly once and nothing
// else. In season 3 the history holds 1 and 2; in season 1 it is empty.
std::vector<std::string> WorldChecker::checkHistory(const LeagueStatusVO& vo, const std::vector<HistroyVO>& history) {
    std::vector<std::string> out;
    if (vo.round != 1) out.push_back(eng::cat("a new season starts in round ", vo.round, ", not 1"));
    std::map<int, int> seasons;
    for (const HistroyVO& h : history) ++seasons[h.season];
    for (int s = 1; s < vo.season; ++s)
        if (seasons[s] != 1) out.push_back(eng::cat("the history holds season ", s, " ", seasons[s], " times"));
    for (const auto& [s, n] : seasons)
        if (s < 1 || s >= vo.season) out.push_back(eng::cat("the history holds season ", s, " in season ", vo.season));
    return out;
}

// Proves that a save survives the round trip: the file is decoded, encoded again and compared with
// the payload that was meant to be saved.
std::vector<std::string> WorldChecker::checkSlotFile(const std::string& key, const std::vector<uint8_t>& payload) {
    std::optional<std::vector<uint8_t>> file = CookieForLeague::retrive(key);
    if (!file) return {eng::cat("the slot file ", key, " cannot be read")};
    SaveFile::Result r = SaveFile::decode(*file);
    if (r.status != SaveFile::Status::Ok || !r.record)
        return {eng::cat("the slot file ", key, " does not load: ", r.reason)};
    const std::vector<uint8_t> back = SaveFile::encodePayload(*r.record);
    if (back == payload) return {};
    // Ends at the first differing byte, counted from 0, or at the shorter length when one buffer
    // is the start of the other: 100 bytes against the same 100 plus 4 gives 100.
    size_t at = 0;
    while (at < back.size() && at < payload.size() && back[at] == payload[at]) ++at;
    return {eng::cat("the slot file ", key, " loads back differently from the save (", back.size(), " bytes against ",
                     payload.size(), ", first difference at byte ", at, ")")};
}

// Holds at any point of a season, as the cup and purse checks do not need finished competitions.
// checkCupCalendar is not in the bundle, so a caller who wants it must run it separately.
std::vector<std::string> WorldChecker::checkRound(const LeagueStatusVO& vo) {
    std::vector<std::string> out = checkLeagues(vo);
    append(out, checkUserRecords(vo));
    append(out, checkCups(vo));
    append(out, checkCupUserRecords(vo));
    append(out, checkPurse(vo));
    return out;
}

// Call it after the last round and before the next season replaces the tables; earlier, the
// schedule and cup checks report every round still to be played.
std::vector<std::string> WorldChecker::checkSeasonEnd(const LeagueStatusVO& vo) {
    std::vector<std::string> out = checkRound(vo);
    append(out, checkSeasonPlayed(vo));
    append(out, checkSchedule(vo));
    append(out, checkCupsPlayed(vo));
    return out;
}

// Needs a copy of the record taken before the change, because the season step and the season
// change are judged by comparing the two.
std::vector<std::string> WorldChecker::checkNewSeason(const LeagueStatusVO& before, const LeagueStatusVO& after,
                                                      const std::vector<HistroyVO>& history) {
    std::vector<std::string> out;
    if (after.season != before.season + 1)
        out.push_back(eng::cat("season ", before.season, " was followed by season ", after.season));
    append(out, checkSeasonChange(before, after));
    append(out, checkHistory(after, history));
    append(out, checkPurse(after));
    return out;
}
