#pragma once
// The one-time rating prompt of the challenge levels: from level 36 on, the
// first page result asks the player once, ever, to rate the game on its
// store page. The answer does not matter; it never asks again. With no store
// page set (as on this computer) OK has nothing to open and says so in the log.

#include "engine/core/Component.h"

/** Put on the challenge page result; acts on its first frame. */
class ReviewPop : public eng::Component {
public:
    /** The first challenge level that may ask. */
    static constexpr int FROM_LEVEL = 36;
    /** Opens the store page (or logs that there is none). */
    static void openStorePage();
    void start() override;
};
