#pragma once
// The user's own naming of his club.

#include <string>
#include <vector>

/** Custom club name, kit and the names of two forwards and two midfielders. */
struct CustomTeamVO {
    int teamID = 0;  ///< the club the names were made for; 0 applies to no club
    std::string name;
    int kit = 0;  ///< 0 = no custom kit
    std::vector<std::string> attackPlayers;
    std::vector<std::string> middlePlayers;

    bool operator==(const CustomTeamVO&) const = default;
};
