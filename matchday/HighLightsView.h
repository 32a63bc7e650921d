#pragma once
// The match's highlights: the user's recorded chances with their minute and
// what came of them. Watching one again comes with the highlights screen;
// this list shows them and closes.

#include "engine/core/Component.h"
#include "simulation/LeagueReplayData.h"
#include "simulation/MatchResult.h"

#include <memory>
#include <vector>

/** The highlights ("ui/league/HighLightsView"). */
class HighLightsView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/HighLightsView";

    std::vector<LeagueReplayData> replays;
    std::shared_ptr<MatchResult> result;

    static HighLightsView* create(const std::vector<LeagueReplayData>& replays, std::shared_ptr<MatchResult> result);
    /** One line of the list: the minute and what came of the chance. */
    static std::string lineOf(const LeagueReplayData& r);
    void onClose();
    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
