#pragma once
// The match's highlights after full time: every chance the user played, with
// its minute and what came of it, each replayable in the kick scene (the view
// waits, hidden, until the career scene is back). A button shows or hides the
// scorers and assisters of both sides, the user's player first for his side.

#include "engine/core/Component.h"

#include "core/career/MatchResult.h"
#include "simulation/LeagueReplayData.h"
#include "simulation/PlayerGoalAndAssitData.h"

#include <memory>
#include <string>
#include <vector>

class LeagueStatusVO;

/** The highlights ("ui/league/HighLightsView"). */
class HighLightsView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/HighLightsView";

    std::shared_ptr<MatchResult> result;
    std::vector<LeagueReplayData> replays;

    static HighLightsView* create(const std::vector<LeagueReplayData>& replays, std::shared_ptr<MatchResult> result);
    /** Both sides' scorers and assisters: for each side (team 1, then team 2) the user first when he
     *  scored or assisted for it, then its players named by the result's goal and assist lists, each once,
     *  in the order first met, the players of the career's own club as the user named them. A name index
     *  outside the side's list is skipped with a warning. */
    static std::vector<PlayerGoalAndAssitData> setPlayerInfo(const MatchResult& result, int myTeam,
                                                             const std::string& myName, const LeagueStatusVO* career);
    /** The scorer button: shows or hides the scorer list. */
    void showPlayerView();
    /** The close button. */
    void close();
    /** The view shows over the career scene only. */
    void onSceneLoaded(const std::string& scene);

    void start() override;
    void onDestroy() override;
    static void registerTemplate();

private:
    int sceneHandler_ = 0;
    bool closing_ = false;
};
