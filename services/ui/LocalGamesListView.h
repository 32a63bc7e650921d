#pragma once
// The one plain list the local games profile shows for a board (its ten best
// scores) or for the achievements (all 28 with what is done).

#include "engine/core/Component.h"

#include "services/LocalGamesProfileVO.h"

#include <string>

/** The list ("ui/league/LocalGamesListView"). */
class LocalGamesListView : public eng::Component {
public:
    /** Opens the list of a board's kept scores. */
    static LocalGamesListView* showBoard(const std::string& boardId, const LocalBoardVO& board);
    /** Opens the list of every achievement with the profile's state. */
    static LocalGamesListView* showAchievements(const LocalGamesProfileVO& profile);
    /** The text key of a board's name ("boardGoals", ...); "boardOther" for an unknown board. */
    static std::string boardTitleKey(const std::string& boardId);
    /** Closes the list (zoom out, then destroyed). */
    void onClose();

    static eng::Object* build(eng::Object* parent);

private:
    static LocalGamesListView* open(const std::string& title, const std::string& rowTemplate);
    bool closing_ = false;
};
