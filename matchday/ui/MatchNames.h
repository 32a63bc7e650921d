#pragma once
// Names the match-day screens put into lines: the user's player, a side's
// attacker by index, and the icon of a side (its kit, or its flag when both
// sides are national teams).

#include "core/career/EncounterVO.h"

#include <memory>
#include <string>

namespace eng::ui {
struct Sprite;
}

/** Name and icon look-ups of the match-day screens (static). */
class MatchNames {
public:
    /** The career's player name ("" without a career). */
    static std::string myPlayerName();
    /** The attacker at an index of a team's names; "" with a warning for a bad index, an empty list or
     *  an unknown team. */
    static std::string attacker(int team, int dex);
    /** The icon of one side of a fixture: the flag when both teams are national teams, else the kit
     *  the side wears (the user's chosen kit for his own side, the opponent's for the other). */
    static std::shared_ptr<eng::ui::Sprite> sideIcon(int team, int homeTeam, int awayTeam, int myTeam);
    /** The user's side in the fixture in the current career (EncounterVO::myTeam); without a career
     *  only an event fixture has one, its chosen side (0 for the others). */
    static int mySide(const EncounterVO& evo);
    /** A fixture's name: an event's name; "roundInfo_" with the round and the league's name; or the
     *  cup's name, a blank and the name of that round of the current career's edition of the cup
     *  (none without it). Callers pass the league round or the cup round. */
    static std::string fixtureName(const EncounterVO& evo, int round);
    /** The fixture's title: its name (fixtureName) with the cup's own round in a cup, the career's
     *  league round otherwise. */
    static std::string title(const EncounterVO& evo);
};
