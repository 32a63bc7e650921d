#pragma once
// The teams of the world, read once from "conf/league/teams".

#include "core/data/LazyConf.h"
#include "core/data/TeamVO.h"

#include <string>
#include <unordered_map>
#include <vector>

class LeagueStatusVO;

/** Reader of the teams: clubs by league, national teams, look-ups by id. */
class TeamsConfigProxy : public LazyConf<TeamsConfigProxy> {
public:
    static constexpr const char* RESOURCE = "conf/league/teams";

    /** The team, none when the id is unknown. The career's own club comes as a fresh copy with the
     *  name and players the user gave it; a null career gives every team as configured. */
    TeamVOPtr getTeamVOByID(int id, const LeagueStatusVO* career) const;
    /** A team's display name and short table name by id ("" for an unknown id), the career's own
     *  club under the name the user gave it. */
    std::string nameOf(int id, const LeagueStatusVO* career) const;
    std::string nickOf(int id, const LeagueStatusVO* career) const;
    /** Every team, in the order of first occurrence in the file. */
    const std::vector<TeamVOPtr>& getTeamList() const { return list_; }
    /** The national teams (ids above 9999), in file order. */
    const std::vector<TeamVOPtr>& nationalTeamList() const { return nationalTeamList_; }
    /** The teams whose leagueIndex names that league, in file order (national teams under
     *  the empty index); an empty list for an unknown league. */
    const std::vector<TeamVOPtr>& getInitTeamsInLeague(const std::string& leagueIndex) const;
    /** The id of the first national team of that nation, 0 when it has none. */
    int getNationalTeam(int nation) const;
    const std::unordered_map<int, TeamVOPtr>& dic() const { return dic_; }
    const std::unordered_map<std::string, std::vector<TeamVOPtr>>& leagueTeamsDic() const { return leagueTeamsDic_; }

    void read(const eng::XmlDoc& doc, const std::string& source);

private:
    std::unordered_map<int, TeamVOPtr> dic_;
    std::unordered_map<std::string, std::vector<TeamVOPtr>> leagueTeamsDic_;
    std::vector<TeamVOPtr> nationalTeamList_;
    std::vector<TeamVOPtr> list_;
};
