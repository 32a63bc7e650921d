#pragma once
// What a team or league picker offers the rows in its list: the row hands
// its value (a club id or a league index as text) to the picker above it.

#include <string>

namespace eng {
class Object;
}

/** A picker of teams or leagues that its rows answer. */
class IChooseLeagueOrTeam {
public:
    virtual ~IChooseLeagueOrTeam() = default;
    /** A row was chosen: the picker keeps the value, plays the choice sound, closes and passes the value on. */
    virtual void onSelectTeamOrLeague(const std::string& value) = 0;

    /** The nearest picker on the object or above it, or null. */
    static IChooseLeagueOrTeam* above(eng::Object& o);
};
