#pragma once
// The "practice" mark of a training run that pays nothing.

#include "engine/core/Component.h"

/** Shown only in a practice training run. */
class ArcadePracticeTxt : public eng::Component {
public:
    void start() override;
};
