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
    /** The fixture's title: an event's name, else the competition with its round (the cup's own
     *  round in a cup, the career's league round otherwise). */
    static std::string title(const EncounterVO& evo);
};
