/*
 * Reads the cups into a map by id and a list in file order, then answers lookups from them.
 * Reading knows two grades of trouble: a fault noted in the ConfEntry drops the cup, while a
 * setting that is readable but inconsistent is only logged and the cup is kept. Callers that want
 * to play a cup use getPlayableCup, which also turns away cups without league rounds.
 */
#include "core/data/CupConfProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"
#include "core/data/ConfText.h"

CupVOPtr CupConfProxy::getCupVO(int cupID) const {
    auto it = dic_.find(cupID);
    return it == dic_.end() ? nullptr : it->second;
}

CupVOPtr CupConfProxy::getPlayableCup(int cupID) const {
    CupVOPtr cup = getCupVO(cupID);
    if (cup && !cup->roundsArr.empty()) return cup;
    // Taken only on the failing path, to guard warned_. The insert succeeds once per id, so
    // repeated queries for the same cup log a single warning.
    std::lock_guard<std::mutex> lock(warnedMutex_);
    if (warned_.insert(cupID).second)
        eng::Log::warn(cup ? eng::cat("cup ", cupID, " lists no league rounds; it is never played")
                           : eng::cat("cup ", cupID, " is not in the cup configuration; it counts as over"));
    return nullptr;
}

// The first match in list order wins. National cups have no teams read for them below, so they are
// not found by league.
CupVOPtr CupConfProxy::getCupByLeague(const std::string& leagueDex) const {
    for (const CupVOPtr& c : cupList_)
        for (const CupTeamInfoVO& t : c->teams)
            if (t.leagueDex == leagueDex) return c;
    return nullptr;
}

void CupConfProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Cups>0>cup")) {
        ConfEntry e(node, source, "cup", ++number);
        auto vo = std::make_shared<CupVO>();
        // The name is read without a fault when missing, so the ok() check after the id still
        // speaks for the id alone.
        vo->name = e.text("name");
        vo->id = e.requiredInt("id");
        if (e.ok()) e.setId(std::to_string(vo->id));
        vo->homeAwayRound = e.requiredInt("homeAwayRound") == 1;
        vo->isNationalMatch = e.requiredInt("nationalMatch") == 1;
        vo->startYear = e.requiredInt("startYear");
        vo->intervalYear = e.requiredInt("intervalYear");
        vo->difficulty = e.requiredInt("difficulty");
        vo->maxTeams = e.requiredInt("maxTeams");
        vo->zone = e.requiredInt("zone");
        vo->awardGems = e.requiredInt("awardGems");
        vo->have3rdMatch = e.requiredInt("have3rdMatch") == 1;

        int orderFaults = 0;
        int places = 0;
        // A national cup's teams child is not looked at, so it may be missing or hold anything.
        if (!vo->isNationalMatch) {
            for (const std::string& entry : conftext::split(e.text("teams"), '|')) {
                size_t hash = entry.find('#');
                // Without a "#" an empty text is split, which still gives one part, so
                // range.front() exists and the check below reports the entry.
                std::vector<std::string> range =
                    conftext::split(hash == std::string::npos ? std::string() : entry.substr(hash + 1), '_');
                auto lo = conftext::parseInt(range.front());
                auto hi = range.size() == 2 ? conftext::parseInt(range[1]) : std::nullopt;
                if (hash == std::string::npos || !lo || !hi) {
                    e.fault("<teams> entry \"" + entry + "\" is not league#first_last");
                    break;
                }
                CupTeamInfoVO info;
                info.leagueDex = std::string(conftext::trim(entry.substr(0, hash)));
                info.minOrder = *lo;
                info.maxOrder = *hi;
                if (info.maxOrder < info.minOrder) ++orderFaults;
                // Both ends count: "A#1_4" gives league A, orders 1 to 4 and 4 - 1 + 1 = 4 places.
                places += info.maxOrder - info.minOrder + 1;
                vo->teams.push_back(info);
            }
        }
        std::string rounds = e.requiredText("roundsArr");
        // Only a text with a "|" is taken as a list of rounds; any other leaves roundsArr empty,
        // and getPlayableCup then treats the cup as never played.
        if (rounds.find('|') != std::string::npos) {
            for (const std::string& r : conftext::split(rounds, '|')) {
                auto v = conftext::parseInt(r);
                if (!v) {
                    // The rounds gathered so far do no harm, because the fault makes accept() drop
                    // the whole cup.
                    e.fault("<roundsArr> holds \"" + r + "\", not a league round");
                    break;
                }
                vo->roundsArr.push_back(*v);
            }
        }
        if (!e.accept()) continue;

        // Configuration faults: logged, and the cup is used as read.
        for (int i = 0; i < orderFaults; ++i) eng::Log::error("cup error");
        // The league ranges together must offer at least maxTeams places; with ranges of 4 and 3
        // places, a cup for 8 is reported.
        if (!vo->isNationalMatch && places < vo->maxTeams) eng::Log::error(eng::cat("cup error ", vo->id));
        // An empty list is exempt, as it marks a cup that is not played.
        if (!vo->roundsArr.empty() && static_cast<int>(vo->roundsArr.size()) != vo->totalRounds())
            eng::Log::error("wrrong rounds in cup");
        if (vo->maxTeams != 32 && vo->homeAwayRound) eng::Log::error("cup error");
        if (vo->homeAwayRound && vo->have3rdMatch) eng::Log::error("cup error");

        if (dic_.count(vo->id))
            eng::Log::warn(eng::cat(source, ": ", e.label(), " repeats an id; the later entry is used"));
        dic_[vo->id] = vo;
        cupList_.push_back(vo);
    }
}
