/*
 * Turns the league entries of an XML document into shared records, kept both in a map by index and
 * in lists in file order, and tracks the largest difficulty and round count on the way. The
 * look-up reads the map. The consistency check runs separately over the finished list, because
 * links may point to leagues further down the file; it reports problems but changes no record.
 */
#include "core/data/LeagueConfProxy.h"

#include "engine/core/Log.h"

#include "core/data/ConfEntry.h"
#include "core/data/ConfText.h"

#include <algorithm>

LeagueVOPtr LeagueConfProxy::getLeagueVOByIndex(const std::string& leagueIndex) const {
    auto it = dic_.find(leagueIndex);
    return it == dic_.end() ? nullptr : it->second;
}

void LeagueConfProxy::read(const eng::XmlDoc& doc, const std::string& source) {
    int number = 0;
    for (const eng::XmlNode& node : doc.query("Leagues>0>league")) {
        ConfEntry e(node, source, "league", ++number);
        auto vo = std::make_shared<LeagueVO>();
        vo->name = e.text("name");
        vo->index = e.requiredText("index");
        e.setId(vo->index);
        // The nation comes from the index itself: "12_1" gives 12. When no number can be read, the
        // fault is noted and 0 stands in, so the remaining fields are still read.
        auto nation = conftext::parseInt(conftext::split(vo->index, '_').front());
        if (!nation) e.fault("<index> does not start with a nation id: \"" + vo->index + "\"");
        vo->nationID = nation.value_or(0);
        vo->upLeagueIndex = e.text("upLeagueIndex");
        vo->downLeagueIndex = e.text("downLeagueIndex");
        vo->teamNum = e.requiredInt("teamNum");
        vo->upTeamNum = e.requiredInt("upTeamNum");
        vo->downTeamNum = e.requiredInt("downTeamNum");
        vo->totalRounds = e.requiredInt("totalRounds");
        vo->difficulty = e.requiredInt("difficulty");
        vo->counterNum = e.requiredInt("counterNum");
        // A refused entry leaves here, before it can touch the maxima, the map or the lists.
        if (!e.accept()) continue;

        maxDifficulty_ = std::max(maxDifficulty_, vo->difficulty);
        maxRounds_ = std::max(maxRounds_, vo->totalRounds);
        // A league this small is only logged; it is still stored.
        if (vo->teamNum <= 7) eng::Log::error("league too little teams");
        auto [it, fresh] = dic_.try_emplace(vo->index, vo);
        if (fresh) {
            indexes_.push_back(vo->index);
            list_.push_back(vo);
        } else {
            eng::Log::warn(eng::cat(source, ": ", e.label(), " repeats an index; the later entry is used"));
            it->second = vo;
            // The list holds its own pointers, so the replaced record must be swapped here too. It
            // keeps its first position, and indexes_ needs no change since the index is the same.
            for (auto& l : list_)
                if (l->index == vo->index) l = vo;
        }
    }
}

int LeagueConfProxy::checkIsAnyError() const {
    int faults = 0;
    auto error = [&](const LeagueVO& l, const std::string& what) {
        eng::Log::error(eng::cat("error: league ", l.index, ": ", what));
        ++faults;
    };
    for (const LeagueVOPtr& p : list_) {
        const LeagueVO& l = *p;
        // With an odd number of teams one rests each round, so a full set of meetings takes
        // teamNum rounds instead of teamNum - 1. With counterNum 2, 20 teams need 38 rounds and 5
        // teams need 10.
        int rounds = l.teamNum % 2 == 1 ? l.teamNum * l.counterNum : l.counterNum * (l.teamNum - 1);
        if (l.totalRounds != rounds) error(l, eng::cat("totalRounds ", l.totalRounds, " should be ", rounds));
        if (l.difficulty < 1 || l.difficulty > 3) error(l, eng::cat("difficulty ", l.difficulty, " is outside 1..3"));
        if (l.difficulty == 3) {
            if (l.upLeagueIndex != l.index) error(l, "a top league must be its own upper league");
            if (l.upTeamNum != 0) error(l, "a top league has no promotion places");
            if (l.downTeamNum <= 0) error(l, "a top league needs relegation places");
        }
        if (l.difficulty == 1 && l.downLeagueIndex != l.index) error(l, "a bottom league must be its own lower league");
        // A league that names itself has no neighbour on that side. Otherwise the places must
        // match across the border, or the leagues would change size each season.
        if (l.upLeagueIndex != l.index) {
            LeagueVOPtr up = getLeagueVOByIndex(l.upLeagueIndex);
            if (!up)
                error(l, "its upper league " + l.upLeagueIndex + " does not exist");
            else if (up->downTeamNum != l.upTeamNum)
                error(l, eng::cat("promotes ", l.upTeamNum, " but ", up->index, " relegates ", up->downTeamNum));
        }
        // This mirrors the upper check, so one mismatch between two leagues that link to each
        // other counts twice, once from each side.
        if (l.downLeagueIndex != l.index) {
            LeagueVOPtr down = getLeagueVOByIndex(l.downLeagueIndex);
            if (!down)
                error(l, "its lower league " + l.downLeagueIndex + " does not exist");
            else if (down->upTeamNum != l.downTeamNum)
                error(l, eng::cat("relegates ", l.downTeamNum, " but ", down->index, " promotes ", down->upTeamNum));
        }
    }
    return faults;
}
