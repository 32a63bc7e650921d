#pragma once
// The new-record pop-up of a training run: a fanfare and a banner that goes
// by itself.

#include "engine/core/Component.h"

/** The new-record pop-up ("ui/NewRecordView"). */
class NewRecordView : public eng::Component {
public:
    /** Seconds the pop-up stays. */
    static constexpr float STAY_SECONDS = 3.5f;
    static NewRecordView* create();
    void start() override;
};
