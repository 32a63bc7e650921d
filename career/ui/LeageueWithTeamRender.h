#pragma once
// A league row of the league-and-team picker that unfolds its clubs below it
// (its arrow turns) and folds them away on the next tap.

#include "core/ui/ARender.h"

/** A league row ("ui/league/LeageueWithTeamRender"); its data is a LeagueVOPtr. */
class LeageueWithTeamRender : public ARender {
public:
    static inline const std::string TEMPLATE = "ui/league/LeageueWithTeamRender";
    /** Seconds the arrow takes to turn. */
    static constexpr float ARROW_SECONDS = 0.35f;
    bool _showTeams = false;

    void refreshView() override;
    void onClickRender() override;
    void showTeams();
    void hideTeams();
    /** The league's clubs of the career, in record order, into the "teams" list. */
    void setTeams();
    void showLeague();
    void hideLeague();
    static void registerTemplate();
};
