/*
 * Turns fixture templates, chosen by the number of teams in a league, into the real fixtures of a
 * career. initEncounterConf reads a template once per league and keeps it in _dic, and rounds()
 * hands it out. getEncounterList then replaces the slots of one round with team ids, and the two
 * lookups below it search that list. With noLoading set nothing is read, so the templates must
 * have been loaded before.
 */
#include "simulation/LeagueEncounterUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"

#include <cstdlib>

namespace {

/** A "home#away" text as two slots; false when it is not two integers. */
bool parsePairing(const std::string& text, EncounterConfVO& out) {
    const size_t hash = text.find('#');
    if (hash == std::string::npos) return false;
    char* end = nullptr;
    const std::string a = text.substr(0, hash), b = text.substr(hash + 1);
    out.team1Index = static_cast<int>(std::strtol(a.c_str(), &end, 10));
    // The end pointer must stand at the end of the text, so "3#12" passes while "3#" and "3#12x"
    // fail. On failure out may be half filled and is not to be used.
    if (a.empty() || *end) return false;
    out.team2Index = static_cast<int>(std::strtol(b.c_str(), &end, 10));
    return !b.empty() && !*end;
}

// Lets rounds() return a reference even when a league has no entry.
const LeagueEncounterUtil::Rounds kNone;

}  // namespace

void LeagueEncounterUtil::initEncounterConf(const World& world, const std::string& leagueIndex) {
    if (_dic.count(leagueIndex)) return;
    // Leaves no entry behind, so a later call with loading allowed can still read the template.
    if (noLoading) {
        eng::Log::warn("the fixtures of " + leagueIndex + " were not loaded before the round started");
        return;
    }
    // The entry is made before the checks below, so a missing league or file stays as an empty
    // template and is not tried again.
    Rounds& rounds = _dic[leagueIndex];
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(leagueIndex);
    if (!league) {
        eng::Log::warn("no league " + leagueIndex + " for its fixtures");
        return;
    }
    const std::string path = eng::cat("conf/league/encounters_", league->teamNum);
    eng::XmlDoc doc;
    if (!doc.loadResource(path)) {
        eng::Log::error("cant find " + path);
        return;
    }
    const int pairs = league->teamNum / 2;
    for (const eng::XmlNode& r : doc.query("Rounds>0>R")) {
        std::vector<EncounterConfVO> round;
        for (int i = 1; i <= pairs; ++i) {
            EncounterConfVO p;
            const std::string text = r.queryText(eng::cat("t", i, ">0>_text"));
            if (parsePairing(text, p))
                round.push_back(p);
            else
                eng::Log::warn(
                    eng::cat(path, ": skipped pairing t", i, " \"", text, "\" of round ", rounds.size() + 1));
        }
        rounds.push_back(std::move(round));
    }
    // One leg is a meeting of each pair: 19 rounds for 20 teams, or fewer if the template is
    // shorter.
    const size_t leg = std::min(rounds.size(), static_cast<size_t>(std::max(0, league->teamNum - 1)));
    for (int k = 2; k <= league->counterNum; ++k)
        for (size_t i = 0; i < leg; ++i) {
            // Has to be a copy: the swap must not touch the first leg, and push_back may move the
            // elements of rounds. With counterNum 2, round 1 returns as the first added round with
            // home and away exchanged; a third leg keeps the template's sides.
            std::vector<EncounterConfVO> copy = rounds[i];
            if (k % 2 == 0)
                for (EncounterConfVO& p : copy) std::swap(p.team1Index, p.team2Index);
            rounds.push_back(std::move(copy));
        }
}

const LeagueEncounterUtil::Rounds& LeagueEncounterUtil::rounds(const World& world, const std::string& leagueIndex) {
    initEncounterConf(world, leagueIndex);
    auto it = _dic.find(leagueIndex);
    return it == _dic.end() ? kNone : it->second;
}

std::vector<EncounterVO> LeagueEncounterUtil::getEncounterList(const World& world, int round,
                                                               const std::string& leagueIndex,
                                                               const LeagueStatusVO& vo) {
    std::vector<EncounterVO> out;
    const Rounds& all = rounds(world, leagueIndex);
    // Rounds count from 1. This also covers a league without a template, whose list is empty.
    if (round < 1 || round > static_cast<int>(all.size())) return out;
    const std::vector<TeamStatusVO>* teams = vo.teamsStatus.find(leagueIndex);
    const int count = teams ? static_cast<int>(teams->size()) : 0;
    for (const EncounterConfVO& p : all[static_cast<size_t>(round - 1)]) {
        // Slots are positions in the career's team list, so reordering that list would change who
        // meets whom. A slot outside it drops only its own pairing.
        if (p.team1Index < 1 || p.team2Index < 1 || p.team1Index > count || p.team2Index > count) {
            eng::Log::warn(eng::cat("fixture slots ", p.team1Index, "#", p.team2Index, " of round ", round,
                                    " lie past the ", count, " teams of ", leagueIndex));
            continue;
        }
        EncounterVO e;
        e.team1 = (*teams)[static_cast<size_t>(p.team1Index - 1)].id;
        e.team2 = (*teams)[static_cast<size_t>(p.team2Index - 1)].id;
        e.leagueIndex = leagueIndex;
        out.push_back(std::move(e));
    }
    return out;
}

std::optional<EncounterVO> LeagueEncounterUtil::getEncounterVO(const World& world, int team, int round,
                                                               const std::string& leagueIndex,
                                                               const LeagueStatusVO& vo) {
    // Finds the team at home or away; none when it has no match in that round.
    for (EncounterVO& e : getEncounterList(world, round, leagueIndex, vo))
        if (e.team1 == team || e.team2 == team) return std::move(e);
    return std::nullopt;
}

int LeagueEncounterUtil::getOpponentTeam(const World& world, int team, int round, const std::string& leagueIndex,
                                         const LeagueStatusVO& vo) {
    std::optional<EncounterVO> e = getEncounterVO(world, team, round, leagueIndex, vo);
    // 0 stands for no opponent, so callers must test for it before using it as a team id.
    if (!e) return 0;
    return e->team1 == team ? e->team2 : e->team1;
}
