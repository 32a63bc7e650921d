#pragma once
// The top scorers and top assisters tabs of the tables screen, for a league
// or a cup. An empty board fades in a notice instead of rows.

#include "engine/core/Handle.h"

#include "matchday/ui/ALeagueLeaderBoard.h"

#include <string>

class SimpleVList;

/** A scorer or assist board ("ui/league/ScorerAndAssisterLeaderBoardView"). */
class ScorerAndAssisterLeaderBoardView : public ALeagueLeaderBoard {
public:
    static inline const std::string TEMPLATE = "ui/league/ScorerAndAssisterLeaderBoardView";
    /** The notice of an empty board: hidden delay and fade, and its fade out at a close (game seconds). */
    static constexpr float NODATA_DELAY = 0.3f;
    static constexpr float NODATA_FADE = 0.5f;

    bool _isForScorer = true;
    std::string leagueIndex;  ///< the league shown while cupID is 0
    int cupID = 0;            ///< the cup shown when not 0
    /** Every league of the world (kept hidden). */
    eng::Weak<SimpleVList> leagueList;

    static ScorerAndAssisterLeaderBoardView* create(const std::string& leagueIndex, int cupID, bool forScorer);
    /** Fills the board from the competition's sorted list. */
    void refreshView();
    void close() override;
    void switchLeague(const std::string& leagueIndex) override;
    void swichCup(int cupID) override;

    void start() override;
    static void registerTemplate();
};
