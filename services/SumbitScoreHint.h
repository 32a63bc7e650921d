#pragma once
// The badge on the button that opens the leaderboards card: it shows once
// the player has something to submit (a goal this season, or a later season)
// until he clicks it once.

#include "engine/core/Component.h"

/** The leaderboards badge. */
class SumbitScoreHint : public eng::Component {
public:
    /** Whether the badge shows for the career in memory and the stored flag. */
    static bool shouldShow();
    /** The badge was clicked: stored, hidden for good. */
    void onClick();
    void start() override;
};
