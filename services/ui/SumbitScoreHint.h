#pragma once
// The badge on the button that opens the leaderboards card: it shows once
// the player has something to submit (a goal this season, or a later season)
// until that button is clicked once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng::ui {
class Button;
}

/** The leaderboards badge: put on a child of the button that opens the card. */
class SumbitScoreHint : public eng::Component {
public:
    /** Whether the badge shows for the career in memory and the stored flag. */
    static bool shouldShow();
    /** The button was clicked: stored, hidden for good. */
    void onClick();
    void start() override;
    void onDestroy() override;

private:
    eng::Weak<eng::ui::Button> btn_;
    int handler_ = 0;
};
