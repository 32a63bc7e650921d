#pragma once
// The nations of the world: name, naming style, zone, national team
// strength and, for the football nations, their divisions.

#include <string>
#include <vector>

namespace worldgen {

/** One division of a nation's club pyramid. */
struct DivisionPlan {
    int teams;                 ///< even, 10 to 20
    float strongest, weakest;  ///< ability of its best and its worst club
};

/** One nation. Its id is 10000 + its place in the list, also the id of its national team. */
struct NationDef {
    std::string name;
    std::string code;                     ///< three letters
    std::string culture;                  ///< naming style
    int zone;                             ///< 1 northern, 2 southern, 3 eastern, 4 sun continent
    float ability;                        ///< national team strength
    std::vector<DivisionPlan> divisions;  ///< top first; empty for a nation without club leagues
};

/** Every nation, in id order. */
const std::vector<NationDef>& nations();
/** The zones' names, by zone number (1-based; index 0 unused). */
const std::vector<std::string>& zoneNames();

}  // namespace worldgen
