#pragma once
// One nation of the world.

#include <memory>
#include <string>

/** A nation, read from "conf/league/nations". Its id is also the id of its national team. */
struct NationVO {
    int id = 0;
    std::string name;
    std::string nick;
    int zone = 0;      ///< the continental zone, compared with a cup's zone
    std::string flag;  ///< the flag picture's name
    int order = 1;     ///< place in the nation picker, ascending

    /** The flag picture: "flags/" followed by flag. */
    std::string icon() const { return "flags/" + flag; }
};

using NationVOPtr = std::shared_ptr<const NationVO>;
