#pragma once
// The drag lesson's instruction over the pitch (tutorials 1, 3 and 4): it
// appears just after the level starts and goes at the user's first touch
// while the game runs (a touch on an open picture tutorial does not count).

#include "engine/core/Component.h"

/** The drag instruction; children "Text1", "Text3", "Text4". */
class DragTutoUI : public eng::Component {
public:
    /** Seconds of game time before it shows. */
    static constexpr float SHOW_DELAY = 0.1f;
    void start() override;
    void update() override;

private:
    void show();
    bool _removed = false;
};
