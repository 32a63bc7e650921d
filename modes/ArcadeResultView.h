#pragma once
// The result of a training run: the goals scored, and a continue that gives
// the lives back and returns to the career. (The full training screens come
// with the practice modes; this is the part the kick scene opens.)

#include "engine/core/Component.h"

/** The training result ("ui/ArcadeResultView"). */
class ArcadeResultView : public eng::Component {
public:
    static ArcadeResultView* create();
    /** Lives back to 3, then "LeagueScene". */
    void onContinue();
    void start() override;
    /** Builds the template. */
    static eng::Object* build(eng::Object* parent);
};
