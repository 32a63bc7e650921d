#pragma once
// The league table tab of the tables screen: every club of one league in
// table order, under a head of its columns.

#include "engine/core/Handle.h"

#include "matchday/ui/ALeagueLeaderBoard.h"

#include <string>

class SimpleVList;

/** The league table ("ui/league/LeagueLeaderboardView"). */
class LeagueLeaderboardView : public ALeagueLeaderBoard {
public:
    static inline const std::string TEMPLATE = "ui/league/LeagueLeaderboardView";
    std::string leagueIndex;
    /** Every league of the world (kept hidden; the frame switches leagues by replacing the view). */
    eng::Weak<SimpleVList> leagueList;

    static LeagueLeaderboardView* create(const std::string& leagueIndex);
    void close() override;
    void switchLeague(const std::string& leagueIndex) override;

    void start() override;
    static void registerTemplate();

private:
    void fill();
};
