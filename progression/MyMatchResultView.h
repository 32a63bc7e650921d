#pragma once
// The post-match screen. The match's pay (coins, experience, item ageing)
// comes with the rewards; this screen shows the final score and the
// player's own figures, and its OK keeps the career (the one save of the
// match day) and moves on to the round's results.

#include "engine/core/Component.h"
#include "simulation/MatchResult.h"

/** The post-match screen ("ui/league/MyMatchResultView"). */
class MyMatchResultView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/MyMatchResultView";
    /** Seconds from OK to the round's results. */
    static constexpr float NEXT_DELAY = 0.8f;

    MatchResult result;

    static MyMatchResultView* create(const MatchResult& result);
    void refreshView();
    /** Saves the career and opens the round's results 0.8 s later. */
    void onOK();

    void start() override;
    static void registerTemplate();

private:
    bool done_ = false;
};
