#pragma once
// The cups of the world, read once from "conf/league/cups".

#include "core/data/CupVO.h"
#include "core/data/LazyConf.h"

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

/** Reader of the cups. */
class CupConfProxy : public LazyConf<CupConfProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/cups";

    /** Every cup, in file order. */
    const std::vector<CupVOPtr>& cupList() const { return cupList_; }
    /** The cup, none when the id is unknown. */
    CupVOPtr getCupVO(int cupID) const;
    /** The cup when it can be played: it is configured and lists its league rounds. Otherwise none,
     *  with one warning per cup id and reader (a season's cup that the configuration no longer holds is
     *  over, never due, and answers its queries empty). Any thread. */
    CupVOPtr getPlayableCup(int cupID) const;
    /** The first cup in file order with an entry rule for that league, none when there is none. */
    CupVOPtr getCupByLeague(const std::string& leagueDex) const;
    const std::unordered_map<int, CupVOPtr>& dic() const { return dic_; }

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, CupVOPtr> dic_;
    std::vector<CupVOPtr> cupList_;
    mutable std::mutex warnedMutex_;
    mutable std::set<int> warned_;  ///< cup ids already warned about by getPlayableCup
};
