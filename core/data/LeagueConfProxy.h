#pragma once
// The leagues of the world, read once from "conf/league/leagues".

#include "core/data/LazyConf.h"
#include "core/data/LeagueVO.h"

#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the leagues: look-ups by league index, the lists, and a consistency check. */
class LeagueConfProxy : public LazyConf<LeagueConfProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/leagues";

    /** The league, none when the index is unknown. */
    LeagueVOPtr getLeagueVOByIndex(const std::string& leagueIndex) const;
    /** Every league index, in the order of first occurrence in the file. */
    const std::vector<std::string>& getLeagueIndexList() const { return indexes_; }
    /** Every league, in the same order. */
    const std::vector<LeagueVOPtr>& getLeagueVOList() const { return list_; }
    const std::unordered_map<std::string, LeagueVOPtr>& dic() const { return dic_; }
    /** The largest difficulty and round count of all leagues (0 with none). */
    int maxDifficulty() const { return maxDifficulty_; }
    int maxRounds() const { return maxRounds_; }

    /** Logs an error line starting "error" for every inconsistency of the leagues (rounds
     *  against teams and meetings, difficulty range, top and bottom links, promotion and
     *  relegation counts against the neighbours); returns how many there were. */
    int checkIsAnyError() const;

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<std::string, LeagueVOPtr> dic_;
    std::vector<std::string> indexes_;
    std::vector<LeagueVOPtr> list_;
    int maxDifficulty_ = 0, maxRounds_ = 0;
};
