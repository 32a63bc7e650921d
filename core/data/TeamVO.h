#pragma once
// One team of the world: a club (id below 10000) or a national team.

#include <memory>
#include <string>
#include <vector>

struct TeamVO;
struct World;
using TeamVOPtr = std::shared_ptr<const TeamVO>;

/** A team, read from "conf/league/teams". */
struct TeamVO {
    /** Ids above this are national teams. */
    static constexpr int NATIONAL_TEAM_ID_FLOOR = 9999;

    int id = 0;
    std::string name;              ///< the name shown everywhere (the nick, or a custom name)
    int forceNeedPlayerLevel = 0;  ///< the level the club demands; 0 lets needPlayerLevel decide
    int star = 0;                  ///< star rating shown with the club
    std::string fullName;
    std::string nick;                        ///< the short name
    float ability = 0;                       ///< team strength
    int abilityOrder = 0;                    ///< strength rank within its league, 1 for the strongest
    std::vector<std::string> attackPlayers;  ///< attacking players' names, in order
    std::vector<std::string> middlePlayers;  ///< midfield players' names, in order
    int kit = 0;                             ///< kit id: clubs 1-32, national teams 101-120
    int nationID = 0;
    int group2018 = 0;            ///< group (1-based) in the 2018 world cup draw, 0 when not in it
    std::string initLeagueIndex;  ///< the club's league in a new career; empty for national teams

    bool isNationalTeam() const { return id > NATIONAL_TEAM_ID_FLOOR; }
    /** ability clamped to 20..99: the strength the AI and the simulation use. */
    float clampledAblity() const;
    /** The player level the team demands: forceNeedPlayerLevel when above 0, else by the
     *  difficulty of its initial league and its rank there (difficulty 3: 70 for the strongest
     *  down to 35 for the weakest; 2: 34 down to 7; otherwise 1), the league as the world has it. */
    int needPlayerLevel(const World& world) const;
    /** The level rule for a rank in a league of a difficulty (halves round to even). */
    static int levelForRank(int difficulty, int abilityOrder, int teamNum);
    /** "kits/" followed by kit. */
    std::string kitIcon() const;
    /** A copy of the team for a renamed club: name, fullName and group2018 are not copied. */
    std::shared_ptr<TeamVO> clone() const;
};
